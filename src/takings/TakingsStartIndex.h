#pragma once
// Where a past date lies in the daily takings history, counted back from the
// day the program was started: position 0 is the day before it.

#include <optional>

#include "core/Clock.h"

namespace ct {

// The position of the start date (day, month, year) in the daily takings, or
// nothing when it is not a date the history can start from: it must lie
// before today and not earlier than the first day of today's month a year back.
std::optional<int> TakingsStartIndex(int day, int month, int year, const ClockReading& today);

}  // namespace ct
