#pragma once
// Dates of birth as a clerk types them, and the age they give on a day.

#include <optional>
#include <string_view>

namespace ct {

struct CalendarDate {
  int day = 0;
  int month = 0;
  int year = 0;
};

// "DD/MM/YYYY", also with one-digit day or month, "-" or "." between the
// parts, or a two-digit year (taken as the latest year not after `thisYear`).
// Nothing for any other text ("N/A", empty) or an impossible date.
std::optional<CalendarDate> ParseBirthDate(std::string_view text, int thisYear);

// The text without the blanks around it.
std::string_view TrimmedBirthDate(std::string_view text);

// Empty or "N/A" (blanks around it aside): no date of birth was given. The
// member form takes it whatever the age check; a rental then asks.
bool NoBirthDateGiven(std::string_view text);

// Whole years from `born` to `on`; a birthday on February 29 comes on March 1
// in other years.
int AgeOn(const CalendarDate& born, const CalendarDate& on);

}  // namespace ct
