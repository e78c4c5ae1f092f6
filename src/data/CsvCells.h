#pragma once
// The cells of a member or film file brought in from a spreadsheet: the
// checks a cell must pass to be stored as the form would store it. A
// refusal is the reason shown to the clerk, naming the column.

#include <optional>
#include <string>
#include <string_view>

namespace ct {

// No line break or other control character, and at most `chars` characters.
std::optional<std::string> TextCellProblem(std::string_view label, std::string_view text, int chars);

// Whole numbers and amounts as a clerk types them, blanks around allowed;
// an empty cell reads as 0, as an empty form field does.
bool IsWholeNumberCell(std::string_view text);
bool IsAmountCell(std::string_view text);
// The whole number a cell holds, for the number of a record: nothing when it
// is not a plain number of at most 10 digits.
std::optional<long long> WholeNumberOf(std::string_view text);

// A date as the clerk types it into the form (DD/MM/YYYY, a one-digit day
// or month, "-" or "." between, a two-digit year) or as a spreadsheet writes
// it (YYYY-MM-DD, which becomes DD/MM/YYYY). With `noDateAllowed`, an empty
// cell and "N/A" pass too.
std::optional<std::string> DateCellProblem(std::string_view label, std::string& text, int thisYear,
                                           bool noDateAllowed);

// A time and date as the records keep them, "HH:MMDD/MM/YYYY", also with a
// blank after the time, which goes; or nothing at all.
std::optional<std::string> StampCellProblem(std::string_view label, std::string& text, int thisYear);

}  // namespace ct
