/*
 * Reads typed dates day first, checks them against the real calendar and counts whole years
 * between two dates. Parsing trims the text, splits it into three digit runs, settles the century
 * and then tests the month before the day.
 */
#include "core/BirthDate.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/MonthLengths.h"

namespace ct {
namespace {

// The digit runs of `text` when they are separated by single "/", "-" or "."
// and nothing else stands around them.
std::optional<std::vector<std::string_view>> DateParts(std::string_view text) {
  text = TrimmedBirthDate(text);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The loop goes one past the end so that the last run is closed like the others. An empty run,
  // as in "1//85" or "/1/85", is refused.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    if (i < text.size() && text[i] != '/' && text[i] != '-' && text[i] != '.') return std::nullopt;
    if (i == start) return std::nullopt;
    parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  return parts;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::string_view TrimmedBirthDate(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool NoBirthDateGiven(std::string_view text) {
  text = TrimmedBirthDate(text);
  return text.empty() || text == "N/A";
}

std::optional<CalendarDate> ParseBirthDate(std::string_view text, int thisYear) {
  const auto parts = DateParts(text);
  if (!parts) return std::nullopt;
  const std::string_view day = (*parts)[0], month = (*parts)[1], year = (*parts)[2];
  // Keeps Number to four digits at most, so its sum cannot overflow.
  if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4)) return std::nullopt;
  CalendarDate date{Number(day), Number(month), Number(year)};
  if (year.size() == 2) {
    // With thisYear 2024, "85" becomes 2085 and then 1985, while "24" stays 2024.
    const int century = thisYear / 100 * 100;
    date.year += century;
    if (date.year > thisYear) date.year -= 100;
  }
  // The month is checked first because it indexes MonthLengths below.
  if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  // The real leap rule here: a birth date is a date of the world, not of the shop's calendar.
  const bool leap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
  const int length = date.month == 2 && leap ? 29 : MonthLengths[date.month];
  if (date.day > length) return std::nullopt;
  return date;
}

// From 10 May 2000 to 9 May 2018 the years give 18, less one as the birthday is still to come: 17.
// Negative when `on` lies before `born`.
int AgeOn(const CalendarDate& born, const CalendarDate& on) {
  int age = on.year - born.year;
  const bool birthdayReached = on.month > born.month || (on.month == born.month && on.day >= born.day);
  if (!birthdayReached) --age;
  return age;
}

}  // namespace ct
