#pragma once
// Amounts and numbers asked of the clerk, under either rule set: the original
// one, where text that is not a number counts as 0, or careful entry, where
// such text is refused with a message saying what to type and the same
// question or field comes back with the text selected. Every money field and
// number question asks through here.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Conversions.h"

namespace ct {

class Ui;
struct DialogModel;

enum class EntryRules { Original, Careful };
enum class NumberKind { Whole, Amount };

// What careful entry says of a text it refuses.
std::string NumberFaultText(NumberKind kind, NumberFault fault);
// Shows it, as a problem.
void RefuseNumber(Ui& ui, NumberKind kind, NumberFault fault);

// The question for a whole number; nothing on Cancel.
std::optional<std::int32_t> AskWholeNumber(Ui& ui, EntryRules rules, std::string_view question,
                                           std::string_view initial = {}, Signs signs = Signs::Allowed);
// The question for an amount of money; nothing on Cancel.
std::optional<float> AskAmount(Ui& ui, EntryRules rules, std::string_view question, std::string_view initial = {});

// A dialog field that must hold a number.
struct NumberFieldRule {
  int id;
  NumberKind kind;
  Signs signs = Signs::Allowed;
  // A text the blank form itself shows for no number ("None", or nothing),
  // taken as it stands.
  std::optional<std::string> accepted = std::nullopt;
};

// Careful entry: true when every field of `fields` holds a number of its
// kind; otherwise the first that does not is named in a message and gets the
// focus, its text selected. Always true under the original rules.
bool FieldsHoldNumbers(DialogModel& dialog, Ui& ui, EntryRules rules, const std::vector<NumberFieldRule>& fields);

// Careful entry: each of `buttons` does its work (or closes the dialog) only
// once the fields hold numbers. Nothing changes under the original rules.
void CloseOnlyWithNumbers(DialogModel& dialog, EntryRules rules, std::vector<NumberFieldRule> fields,
                          std::initializer_list<int> buttons);

}  // namespace ct
