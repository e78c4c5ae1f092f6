#pragma once
// When a hired item is due back and how many days it is late. The hire day ends
// at the shop's return deadline: an item is due on its due date by that time,
// and each further deadline that passes adds a day.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Clock.h"

namespace ct {

// The due stamp "HH:MMDD/MM/YYYY" of an item hired at `now` for `days` days
// (1..14). It carries the time of day of the hire.
std::string DueStampAt(const ClockReading& now, int days);

// Days (0 or more) by which an item with this due stamp is late at `now`, with
// the deadline "HH:MM" read by position. Only the date of the stamp counts, and
// the year only when the due date is in the current month or a later one: a due
// date more than a year back counts as if it lay within the last twelve months.
int OverdueDaysAt(const ClockReading& now, std::string_view returnDeadline, std::string_view dueStamp);

// The day, month and year of a due stamp as the overdue count reads them: the
// numbers written from its characters 5, 8 and 11 (two, two and four of them),
// 0 where the stamp ends first. Small enough to keep one per film in memory,
// and the count on it is the count on the stamp.
struct DueDate {
  std::int8_t day;
  std::int8_t month;
  std::int16_t year;
  friend bool operator==(const DueDate&, const DueDate&) = default;
};
static_assert(sizeof(DueDate) == 4);
DueDate DueDateOf(std::string_view dueStamp);
int OverdueDaysAt(const ClockReading& now, std::string_view returnDeadline, DueDate due);

}  // namespace ct
