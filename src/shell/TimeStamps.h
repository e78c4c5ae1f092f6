#pragma once
// The time and date texts the log, the records and the printouts carry.

#include <string>
#include <string_view>

#include "core/Clock.h"

namespace ct {

struct Shop;

// "HH:MMDD/MM/YYYY": characters 0-1 the hour, 3-4 the minute, the date from 5.
std::string TimeStampText(const ClockReading& reading);
// "DD/MM/YYYY".
std::string DateTextOf(const ClockReading& reading);

// Read the shop's clock, keep the reading as the last one taken, and format it.
std::string TimeStamp(Shop& shop);
std::string DateText(Shop& shop);

// The operations-log prefix built from a time stamp's fixed positions: a line
// break, then "HH:MM DD/MM/YYYY".
std::string LogPrefix(std::string_view timeStamp);

// "Monday December 21 1998", the long date of the window title.
std::string LongDate(const ClockReading& reading);

extern const char* const kWeekdayNames[7];
extern const char* const kMonthNames[12];

}  // namespace ct
