/*
 * Formats clock readings as stamps, dates and log prefixes. TimeStampText sets the fixed positions
 * that LogPrefix later picks apart, so the two must change together.
 */
#include "core/Stamps.h"

#include "core/FixedText.h"

namespace ct {

const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

std::string TimeStampText(const ClockReading& r) {
  // Nothing separates minute and day: 09:05 on 7 March 1998 gives "09:0507/03/1998".
  return Format("%02d:%02d%02d/%02d/%d", r.hour, r.minute, r.day, r.month, r.year);
}

std::string DateTextOf(const ClockReading& r) { return Format("%02d/%02d/%d", r.day, r.month, r.year); }

std::string LogPrefix(std::string_view stamp) {
  // Positions 0 to 4 are read below, so a shorter stamp yields only the line break.
  if (stamp.size() < 5) return "\r\n";
  return Format("\r\n%c%c:%c%c %s", stamp[0], stamp[1], stamp[3], stamp[4],
                std::string(stamp.substr(5)).c_str());
}

std::string LongDate(const ClockReading& r) {
  // Months count from 1: (1 + 11) % 12 is 0, January, and the remainder keeps month 0 inside the
  // table.
  return Format("%s %s %d %d", kWeekdayNames[r.dayOfWeek % 7], kMonthNames[(r.month + 11) % 12], r.day,
                r.year);
}

}  // namespace ct
