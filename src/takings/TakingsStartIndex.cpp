/*
 * Checks a date against the span the history can start from, then counts the days between it and
 * the start-up day from month lengths.
 */
#include "takings/TakingsStartIndex.h"

#include "core/MonthLengths.h"

namespace ct {
namespace {

// The lengths of the months first..last of `year`, 0 for an empty range.
int MonthsLength(int first, int last, int year) {
  int days = 0;
  for (int m = first; m <= last; ++m) days += MonthLength(m, year);
  return days;
}

}  // namespace

std::optional<int> TakingsStartIndex(int day, int month, int year, const ClockReading& today) {
  const int t = today.day;
  const int thisMonth = today.month;
  const int thisYear = today.year;
  if (day < 1 || month < 1 || month > 12 || year < 1994) return std::nullopt;
  if (year != thisYear && year != thisYear - 1) return std::nullopt;
  if (day > MonthLength(month, year)) return std::nullopt;
  if (year == thisYear && (month > thisMonth || (month == thisMonth && day >= t))) return std::nullopt;
  if (year == thisYear - 1 && month < thisMonth) return std::nullopt;

  // On the 15th, the 14th gives 0 and the 1st gives 13.
  if (year == thisYear && month == thisMonth) return t - day - 1;
  // Rest of the first month, whole months between, days of this month: 20 January to 10 March 1999
  // gives 11 + 28 + 10 - 1 = 48.
  if (year == thisYear) return (MonthLength(month, year) - day) + MonthsLength(month + 1, thisMonth - 1, year) + t - 1;
  return (MonthLength(month, year) - day) + MonthsLength(month + 1, 12, year) +
         MonthsLength(1, thisMonth - 1, thisYear) + t - 1;
}

}  // namespace ct
