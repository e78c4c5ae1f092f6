#pragma once
// The parts of a stamp text ("HH:MMDD/MM/YYYY") the lists show.

#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/StampText.h"

namespace ct {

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

}  // namespace ct
