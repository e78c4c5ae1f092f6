#pragma once
// The names under which the spooler shows the program's print jobs.

#include <string_view>

namespace ct {

// Lists, letters, mailmerge and the password sheet.
inline constexpr std::string_view kListDocument = "Cinetrove";
inline constexpr std::string_view kLogDocument = "Cinetrove log";
inline constexpr std::string_view kStatusDocument = "Cinetrove status";

}  // namespace ct
