#pragma once
// The names under which the spooler shows the program's print jobs.

#include <string>
#include <string_view>

namespace ct {

// Lists, letters, mailmerge and the password sheet.
inline constexpr std::string_view kListDocument = "Cinetrove";
inline constexpr std::string_view kLogDocument = "Cinetrove log";
inline constexpr std::string_view kStatusDocument = "Cinetrove status";

// The job name of one of the printouts named kListDocument, from its title
// ("Debit / credit member list: " gives "Cinetrove - Debit / credit member
// list"), so that the queue and the PDF files tell them apart.
inline std::string JobName(std::string_view title) {
  while (!title.empty() && (title.back() == ' ' || title.back() == ':')) title.remove_suffix(1);
  return std::string(kListDocument) + " - " + std::string(title);
}

}  // namespace ct
