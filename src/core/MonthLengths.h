#pragma once
// The shop's calendar: month lengths with February 28, and 29 wherever a
// calculation names a year divisible by 4 (the only leap rule it knows).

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

}  // namespace ct
