// Where a start date lies in the takings history, counted back from today.

#include <gtest/gtest.h>

#include "takings/TakingsStartIndex.h"

using namespace ct;

TEST(TakingsStartIndex, CountsTheDaysBackFromYesterday) {
  struct Case {
    int todayDay, todayMonth, todayYear;
    int day, month, year;
    std::optional<int> index;
  };
  const Case cases[] = {
      {5, 3, 1997, 4, 3, 1997, 0},          // yesterday
      {5, 3, 1997, 26, 2, 1997, 6},         // a week before yesterday, across February
      {5, 3, 1997, 1, 3, 1996, 368},        // the earliest start
      {5, 3, 1997, 29, 2, 1996, std::nullopt},  // the day before it
      {5, 3, 1997, 5, 3, 1997, std::nullopt},   // today
      {5, 1, 1997, 31, 12, 1996, 4},        // across the year's end
      {5, 1, 1997, 20, 12, 1996, 15},
      {5, 1, 1997, 1, 1, 1996, 369},        // a whole leap year back
      {5, 1, 1997, 31, 12, 1995, std::nullopt},
      {1, 3, 1996, 29, 2, 1996, 0},         // 29 February where the year allows it
      {1, 3, 1996, 1, 3, 1995, 365},
      {1, 3, 1995, 29, 2, 1995, std::nullopt},
      {10, 3, 1996, 1, 13, 1995, std::nullopt},
      {10, 3, 1996, 0, 3, 1996, std::nullopt},
  };
  for (const Case& c : cases) {
    const ClockReading today = MakeReading(c.todayDay, c.todayMonth, c.todayYear, 9, 0);
    EXPECT_EQ(TakingsStartIndex(c.day, c.month, c.year, today), c.index)
        << c.day << '/' << c.month << '/' << c.year << " from " << c.todayDay << '/' << c.todayMonth << '/'
        << c.todayYear;
  }
}
