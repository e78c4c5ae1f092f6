#pragma once
// The shop's calendar: month lengths with February 28, and 29 wherever a
// calculation names a year divisible by 4 (the only leap rule it knows).

#include <cstdint>
#include <optional>

namespace ct {

inline constexpr int MonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The length of `month` with February 29 when `leapTestYear` is divisible by 4;
// 0 for a month outside 1..12, so damaged dates cannot index past the table.
constexpr int MonthLength(int month, int leapTestYear) {
  if (month < 1 || month > 12) return 0;
  return month == 2 && leapTestYear % 4 == 0 ? 29 : MonthLengths[month];
}

// The month before `month` (December before January), by the same rule.
constexpr int PreviousMonthLength(int month, int leapTestYear) {
  return MonthLength(month == 1 ? 12 : month - 1, leapTestYear);
}

// Days from 1 January of year 1 to this date by the same calendar (every year
// divisible by 4 has 366 days), for counting the days between two dates;
// nothing for a date that is not one or lies outside the years 1 to 9999.
constexpr std::optional<std::int64_t> DayNumber(int day, int month, int year) {
  if (year < 1 || year > 9999 || day < 1 || day > MonthLength(month, year)) return std::nullopt;
  std::int64_t number = std::int64_t{year - 1} * 365 + (year - 1) / 4;
  for (int m = 1; m < month; ++m) number += MonthLength(m, year);
  return number + day - 1;
}

}  // namespace ct
