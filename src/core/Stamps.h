#pragma once
// The time and date texts the log, the records and the printouts carry, and the
// 16-byte stamp field of the records with the parts the lists and dialogs show.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/FixedText.h"

namespace ct {

// The 16-byte time-and-date field of the records: the 15 characters TimeStamp
// makes ("HH:MMDD/MM/YYYY") and a NUL. Read and set it with TextOf / SetText.
inline constexpr std::size_t kStampTextSize = 16;
using StampText = char[kStampTextSize];

// "HH:MM" from the stamp's characters 0, 1, 3 and 4, as "%c%c:%c%c" makes it
// into a zero-terminated cell: the text ends at the first NUL among them.
inline std::string StampClock(const StampText& stamp) {
  const std::string clock{stamp[0], stamp[1], ':', stamp[3], stamp[4]};
  return clock.substr(0, clock.find('\0'));
}

// The date part, from character 5; empty for a shorter stamp.
inline std::string_view StampDate(const StampText& stamp) {
  const std::string_view text = TextOf(stamp);
  return text.size() > 5 ? text.substr(5) : std::string_view{};
}

// A stamp text as the member dialogs show it: a space between the time and
// the date (09:05 07/03/1998). "NEW" and an empty stamp are shown as they are.
inline std::string StampShown(const StampText& stamp) {
  const std::string_view text = TextOf(stamp);
  if (text.empty() || text == "NEW" || text.size() <= 5) return std::string(text);
  return std::string(text.substr(0, 5)) + ' ' + std::string(text.substr(5));
}

// "HH:MMDD/MM/YYYY": characters 0-1 the hour, 3-4 the minute, the date from 5.
std::string TimeStampText(const ClockReading& reading);
// "DD/MM/YYYY".
std::string DateTextOf(const ClockReading& reading);

// The operations-log prefix built from a time stamp's fixed positions: a line
// break, then "HH:MM DD/MM/YYYY".
std::string LogPrefix(std::string_view timeStamp);

// "Monday December 21 1998", the long date of the window title.
std::string LongDate(const ClockReading& reading);

extern const char* const kWeekdayNames[7];
extern const char* const kMonthNames[12];

}  // namespace ct
