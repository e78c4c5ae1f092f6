/*
 * Steps forward from the start-up day one day at a time, carrying into month and year.
 */
#include "reservations/DayDate.h"

#include "core/MonthLengths.h"
#include "shop/Shop.h"

namespace ct {

CalendarDay DayDate(const Shop& shop, int d) {
  const ClockReading& start = shop.startUpTime;
  // From Saturday (6), d = 3 gives 2, Tuesday.
  CalendarDay date{(start.dayOfWeek + d % 7 + 7) % 7, start.day, start.month, start.year};
  for (int step = 0; step < d; ++step) {
    if (++date.day > MonthLength(date.month, date.year)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
  return date;
}

}  // namespace ct
