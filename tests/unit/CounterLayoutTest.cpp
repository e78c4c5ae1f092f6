// The counter's geometry from the client width, and the toolbar's day list.

#include <gtest/gtest.h>

#include "shell/CounterLayout.h"
#include "shell/DayList.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// The quarter is width / 4, and two 64-pixel buttons leave three equal gaps in it. For 1280 that
// is 320, then leftX = (320 - 128) / 3 = 64 and rightEdge = 320 - 64 = 256.
TEST(CounterLayout, ColumnsFromTheWidthWithDivisionsTowardZero) {
  const struct {
    int width, quarter, leftX, rightEdge;
  } cases[] = {
      {1280, 320, 64, 256},
      {1024, 256, 42, 214},
      {400, 100, -9, 109},  // narrower than the buttons: (100 - 128) / 3 is -9, not -10
      {256, 64, -21, 85},
  };
  for (const auto& c : cases) {
    const CounterLayout layout(c.width);
    EXPECT_EQ(layout.quarter, c.quarter) << c.width;
    EXPECT_EQ(layout.leftX, c.leftX) << c.width;
    EXPECT_EQ(layout.rightEdge, c.rightEdge) << c.width;
  }
}

TEST(CounterLayout, ButtonsFramesAndLogo) {
  // Buttons are numbered left to right, then down. The right column starts at rightEdge - 64 =
  // 192, and the rows are 80 pixels apart.
  const CounterLayout layout(1280);
  EXPECT_EQ(layout.Button(0), (PixelRect{64, 90, 64, 64}));
  EXPECT_EQ(layout.Button(1), (PixelRect{192, 90, 64, 64}));
  EXPECT_EQ(layout.Button(2), (PixelRect{64, 170, 64, 64}));
  EXPECT_EQ(layout.Button(3), (PixelRect{192, 170, 64, 64}));
  // Left column leftX - 1 .. leftX + 64, right rightEdge - 65 .. rightEdge;
  // rows 89 .. 154 and 169 .. 234.
  EXPECT_EQ(layout.Frame(0), (PixelRect{63, 89, 66, 66}));
  // A frame goes one pixel beyond its button on each side, hence 66 for a button of 64.
  EXPECT_EQ(layout.Frame(3), (PixelRect{191, 169, 66, 66}));
  EXPECT_EQ(layout.Frame(3).x + layout.Frame(3).width - 1, layout.rightEdge);
  EXPECT_EQ(layout.Frame(2).y + layout.Frame(2).height - 1, 234);
  // The logo is centred in the quarter: (320 - 130) / 2 = 95.
  EXPECT_EQ(layout.Logo(), (PixelRect{95, 270, 130, 98}));
}

TEST(DayList, TwentyEightDaysFromTheStartUpDayWithoutLeadingZeros) {
  const struct {
    ClockReading start;
    // Entry 0 is the start day itself, so entry 27 is the last: 7 March plus 27 days is 3 April.
    int entry;
    const char* text;
  } cases[] = {
      {MakeReading(7, 3, 1998, 9, 5), 0, "Saturday 7/3/1998"},
      {MakeReading(7, 3, 1998, 9, 5), 2, "Monday 9/3/1998"},
      {MakeReading(7, 3, 1998, 9, 5), 27, "Friday 3/4/1998"},
      {MakeReading(30, 12, 1999, 23, 59), 2, "Saturday 1/1/2000"},
      {MakeReading(27, 2, 1996, 8, 0), 2, "Thursday 29/2/1996"},
  };
  for (const auto& c : cases) {
    test::TestShop t(c.start);
    t.shop.startUpTime = c.start;
    const std::vector<std::string> entries = DayListEntries(t.shop);
    // Has to hold before the list is indexed, as one case reads entry 27.
    ASSERT_EQ(entries.size(), 28u);
    EXPECT_EQ(entries[std::size_t(c.entry)], c.text);
  }
}

}  // namespace
}  // namespace ct
