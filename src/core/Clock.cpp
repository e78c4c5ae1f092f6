/*
 * Gives readings from the system's local time or from a given date, whose weekday DayOfWeek works
 * out by arithmetic.
 */
#include "core/Clock.h"

#include <ctime>

namespace ct {

int DayOfWeek(int day, int month, int year) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts the leap day at its end. For 1
  // January 2000: 1999 + 499 - 19 + 4 + 0 + 1 = 2484, remainder 6, a Saturday.
  if (month < 3) year -= 1;
  // Never negative, whatever the year: C++ division rounds towards zero.
  const int sum = year + year / 4 - year / 100 + year / 400 + kOffsets[((month - 1) % 12 + 12) % 12] + day;
  return (sum % 7 + 7) % 7;
}

ClockReading MakeReading(int day, int month, int year, int hour, int minute, int second) {
  return {year, month, day, DayOfWeek(day, month, year), hour, minute, second};
}

ClockReading SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace ct
