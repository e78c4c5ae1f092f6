#pragma once
// When a hired item is due back and how many days it is late. The hire day ends
// at the shop's return deadline: an item is due on its due date by that time,
// and each further deadline that passes adds a day.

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

}  // namespace ct
