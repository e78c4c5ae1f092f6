#include <gtest/gtest.h>

#include "support/TestShop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

TEST(TimeStamps, MorningOfSeventhMarch1998) {
  test::TestShop t(MakeReading(7, 3, 1998, 9, 5));
  const std::string stamp = TimeStamp(t.shop);
  EXPECT_EQ(stamp, "09:0507/03/1998");
  EXPECT_EQ(LogPrefix(stamp), "\r\n09:05 07/03/1998");
  EXPECT_EQ(DateText(t.shop), "07/03/1998");
  EXPECT_EQ(t.shop.lastReading.dayOfWeek, 6);  // a Saturday
}

TEST(TimeStamps, LastMinuteOfTheYear) {
  test::TestShop t(MakeReading(31, 12, 1999, 23, 59));
  EXPECT_EQ(TimeStamp(t.shop), "23:5931/12/1999");
  EXPECT_EQ(LogPrefix(TimeStamp(t.shop)), "\r\n23:59 31/12/1999");
  t.clock.Set(MakeReading(1, 1, 2000, 0, 0));
  EXPECT_EQ(TimeStamp(t.shop), "00:0001/01/2000");
  EXPECT_EQ(DateText(t.shop), "01/01/2000");
}

TEST(TimeStamps, LongDateOfTheTitle) {
  EXPECT_EQ(LongDate(MakeReading(21, 12, 1998, 10, 0)), "Monday December 21 1998");
  EXPECT_EQ(LongDate(MakeReading(1, 1, 2000, 0, 0)), "Saturday January 1 2000");
}

}  // namespace
}  // namespace ct

namespace ct {
namespace {

// The weekday indexes the weekday names, so it lies in 0..6 for any year a
// clock could be set to, the years before 1 included.
TEST(DayOfWeek, IsAlwaysAWeekday) {
  EXPECT_EQ(DayOfWeek(7, 3, 1998), 6);
  EXPECT_EQ(DayOfWeek(1, 1, 2000), 6);
  for (int year : {-999, -1, 0, 1, 4, 9999})
    for (int month = 1; month <= 12; ++month) {
      const int day = DayOfWeek(6, month, year);
      EXPECT_GE(day, 0) << year << '/' << month;
      EXPECT_LE(day, 6) << year << '/' << month;
    }
}

}  // namespace
}  // namespace ct
