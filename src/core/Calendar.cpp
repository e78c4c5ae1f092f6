#include "core/Calendar.h"

#include <algorithm>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/MonthLengths.h"

namespace ct {
namespace {

// The number in characters [from, from + length) of a stamp; what is missing reads as 0.
int NumberAt(std::string_view text, std::size_t from, std::size_t length) {
  return from < text.size() ? ParseDecimal(text.substr(from, length)) : 0;
}

}  // namespace

std::string DueStampAt(const ClockReading& now, int days) {
  const int m = now.month;
  const int thisMonthLength = MonthLength(m, now.year);
  const int nextMonthLength = MonthLength(m == 12 ? 1 : m + 1, now.year);
  int dueDay = now.day + days;
  int dueMonth = m;
  int dueYear = now.year;
  if (dueDay > thisMonthLength) {
    dueDay -= thisMonthLength;
    dueMonth = m + 1;
    if (dueDay > nextMonthLength) {
      dueDay -= nextMonthLength;
      dueMonth = m + 2;
    }
  }
  if (dueMonth > 12) {
    dueMonth -= 12;
    dueYear += 1;
  }
  return Format("%02d:%02d%02d/%02d/%d", now.hour, now.minute, dueDay, dueMonth, dueYear);
}

DueDate DueDateOf(std::string_view dueStamp) {
  // Two digits read at most 99, four 9999, and a sign leaves fewer: they fit.
  return {static_cast<std::int8_t>(NumberAt(dueStamp, 5, 2)), static_cast<std::int8_t>(NumberAt(dueStamp, 8, 2)),
          static_cast<std::int16_t>(NumberAt(dueStamp, 11, 4))};
}

int OverdueDaysAt(const ClockReading& now, std::string_view returnDeadline, std::string_view dueStamp) {
  return OverdueDaysAt(now, returnDeadline, DueDateOf(dueStamp));
}

int DeadlineMinutes(std::string_view returnDeadline) {
  return NumberAt(returnDeadline, 0, 2) * 60 + NumberAt(returnDeadline, 3, 2);
}

int OverdueDaysAt(const ClockReading& now, std::string_view returnDeadline, DueDate due) {
  const int nowMinutes = now.hour * 60 + now.minute;
  const int deadline = DeadlineMinutes(returnDeadline);
  const int dueDay = due.day;
  const int dueMonth = due.month;
  const int dueYear = due.year;
  const int lateToday = nowMinutes > deadline ? 1 : 0;

  if (dueMonth == now.month && dueDay == now.day) return nowMinutes < deadline ? 0 : 1;
  if (dueYear == now.year && dueMonth == now.month) return dueDay > now.day ? 0 : now.day - dueDay + lateToday;
  if (dueYear > now.year || (dueYear == now.year && dueMonth > now.month)) return 0;

  // An earlier month: the whole months between count 28 for February whatever
  // the year; the due month itself follows the current year.
  int between = 0;
  for (int month = (dueMonth % 12 + 12) % 12 + 1; month != now.month; month = month % 12 + 1)
    between += MonthLengths[month];
  const int dueMonthLength = MonthLength(dueMonth, now.year);
  // A damaged stamp must not make a film owe negative days.
  return std::max(0, between + (dueMonthLength - dueDay) + now.day + lateToday);
}

}  // namespace ct
