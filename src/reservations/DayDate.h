#pragma once
// The calendar date of each day of the reservation book. The book moves on
// only at start-up, so its day 0 is the start-up day even after midnight.

namespace ct {

struct Shop;

struct CalendarDay {
  int weekday = 0;  // 0 = Sunday
  int day = 0;
  int month = 0;
  int year = 0;
};

// The date `d` days after the start-up day.
CalendarDay DayDate(const Shop& shop, int d);

}  // namespace ct
