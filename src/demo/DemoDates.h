#pragma once
// Dates counted back from today, for the history the demo shop pretends to
// have: join dates, purchases, hires. Whole days, at any distance, in O(1).

#include <string>

#include "core/Clock.h"
#include "demo/DemoRandom.h"

namespace ct::demo {

// The texts of TimeStampText ("HH:MMDD/MM/YYYY") and DateTextOf ("DD/MM/YYYY"),
// made without printf: a large shop needs millions of them.
std::string StampText(const ClockReading& reading);
std::string DateText(const ClockReading& reading);

// The reading `days` days before `today` at the given time of day.
ClockReading DaysBefore(const ClockReading& today, int days, int hour, int minute);

// "DD/MM/YYYY" of the day `days` days before `today`.
std::string DateTextBefore(const ClockReading& today, int days);

// The shop opens at 09:30 and closes at 21:00. True once it has opened today.
bool OpenedToday(const ClockReading& today);

// A moment while the shop was open, `daysAgo` days before today: today only
// up to the minute before `today`'s time, and yesterday if it has not opened yet.
ClockReading OpeningMoment(const ClockReading& today, int daysAgo, DemoRandom& random);

}  // namespace ct::demo
