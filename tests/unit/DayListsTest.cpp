// The lists of a reservation day and of the daily takings.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "lists/MemberLists.h"
#include "lists/ReservationList.h"
#include "lists/DailyTakingsList.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using Row = std::array<std::string, 4>;

// Gives each test its own shop with the start-up reading taken from the test clock. The lists name
// their days relative to that reading, so day index 2 comes out as Monday 9/3/1998.
class DayListsTest : public ::testing::Test {
 protected:
  DayListsTest() { t.shop.startUpTime = t.clock.Now(); }  // Saturday 07/03/1998

  test::TestShop t;
};

// A page has 13 rows, so 15 reservations split into 13 and 2. More turns to the second page and Ok
// closes it; the title repeats with the day's total, not the page's count.
TEST_F(DayListsTest, ReservationsThirteenToAPage) {
  ReservationDay& day = t.shop.reservation;
  for (int slot = 0; slot < 15; ++slot) {
    day.slotState[slot] = ReservationDay::kOccupied;
    SetText(day.memberText[slot], Format("MEMBER %d", slot + 1));
    SetText(day.filmText[slot], Format("FILM %d", slot + 1));
  }
  day.count = 15;
  t.ui.listReplies = {ListReply::More, ListReply::Ok};

  ShowReservationList(t.shop, t.ui, 2);

  ASSERT_EQ(t.ui.pages.size(), 2u);
  EXPECT_EQ(t.ui.pages[0].title, "Reservations: Monday 9/3/1998  Total: 15");
  EXPECT_TRUE(t.ui.pages[0].full);
  EXPECT_EQ(t.ui.pages[0].cells[0], (Row{"1", "FILM 1", "MEMBER 1", ""}));
  EXPECT_EQ(t.ui.pages[0].cells[12], (Row{"13", "FILM 13", "MEMBER 13", ""}));
  EXPECT_EQ(t.ui.pages[1].title, t.ui.pages[0].title);
  EXPECT_FALSE(t.ui.pages[1].full);
  EXPECT_EQ(t.ui.pages[1].cells[0], (Row{"14", "FILM 14", "MEMBER 14", ""}));
  EXPECT_EQ(t.ui.pages[1].cells[1], (Row{"15", "FILM 15", "MEMBER 15", ""}));
  EXPECT_EQ(t.ui.pages[1].cells[2], Row{});
}

TEST_F(DayListsTest, ADayWithoutReservationsHasNothingToShow) {
  ShowReservationList(t.shop, t.ui, 0);
  EXPECT_TRUE(t.ui.pages.empty());
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "No items on record.");
  EXPECT_EQ(t.ui.messages[0].caption, "Problem");
}

TEST_F(DayListsTest, TakingsRunFromTheStartDateToTheDayBeforeToday) {
  // Entry k holds the takings of k + 1 days before today, so entry 0 is Friday 6/3. The quarter is
  // exact in a float and makes each row show which entry it came from.
  for (int k = 0; k < ConfigBlock::kDailyTakingsDays; ++k) t.shop.config.dailyTakings[k] = k + 0.25f;
  t.ui.listReplies = {ListReply::More, ListReply::More};

  ShowTakingsList(t.shop, t.ui, {15, 2, 1998, 19});  // 20 days before today

  ASSERT_EQ(t.ui.pages.size(), 2u);
  const ListPage& first = t.ui.pages[0];
  EXPECT_EQ(first.title, "Takings list");
  EXPECT_TRUE(first.full);
  EXPECT_EQ(first.cells[0], (Row{"", "Sunday              15/ 2/1998", "19.25", ""}));
  EXPECT_EQ(first.cells[12], (Row{"", "Friday              27/ 2/1998", "7.25", ""}));
  // Entries 19 to 7 filled the first page, leaving 6 to 0. The month sums 28 entries: 6 to 33 add
  // up to 546, and 28 quarters add 7, giving 553.00.
  const ListPage& second = t.ui.pages[1];
  EXPECT_FALSE(second.full);
  // The last day of February carries the month: entries 6 to 33.
  EXPECT_EQ(second.cells[0], (Row{"", "Saturday            28/ 2/1998", "6.25", "Month: 553.00"}));
  EXPECT_EQ(second.cells[1], (Row{"", "Sunday               1/ 3/1998", "5.25", ""}));
  EXPECT_EQ(second.cells[6], (Row{"", "Friday               6/ 3/1998", "0.25", ""}));
  EXPECT_EQ(second.cells[7], Row{});
}

// Entries 12 to 0 are exactly 13 rows. A full page does not tell that it is the last, so More
// still opens one, and that one is blank.
TEST_F(DayListsTest, TakingsFillingExactlyOnePageLeaveAnEmptyOneForMore) {
  t.ui.listReplies = {ListReply::More, ListReply::More};
  ShowTakingsList(t.shop, t.ui, {22, 2, 1998, 12});
  ASSERT_EQ(t.ui.pages.size(), 2u);
  EXPECT_TRUE(t.ui.pages[0].full);
  EXPECT_EQ(t.ui.pages[0].cells[12][1], "Friday               6/ 3/1998");
  EXPECT_FALSE(t.ui.pages[1].full);
  for (const Row& row : t.ui.pages[1].cells) EXPECT_EQ(row, Row{});
}

TEST_F(DayListsTest, TheMonthTotalStandsBesideAMonthsLastDayWithinTheYear) {
  for (int k = 0; k < ConfigBlock::kDailyTakingsDays; ++k) t.shop.config.dailyTakings[k] = 1.0f;
  struct Case {
    TakingsStart start;
    std::string monthCell;
  };
  // With all entries at 1.0 the total equals the month's length. The dates need not fit the clock,
  // as the list takes them from the start given; index 365 is the furthest that still gets a
  // total.
  const Case cases[] = {
      {{31, 1, 1997, 365}, "Month: 31.00"},
      {{31, 1, 1997, 366}, ""},
      {{29, 2, 1996, 10}, "Month: 29.00"},  // a year divisible by 4
      {{28, 2, 1996, 10}, ""},
      {{28, 2, 1997, 10}, "Month: 28.00"},
      {{30, 4, 1997, 10}, "Month: 30.00"},
      {{30, 5, 1997, 10}, ""},
  };
  for (const Case& c : cases) {
    // The pages pile up in the shared UI, so they are cleared before each case.
    t.ui.pages.clear();
    ShowTakingsList(t.shop, t.ui, c.start);
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].cells[0][3], c.monthCell) << c.start.day << "/" << c.start.month << "/"
                                                      << c.start.year << " k " << c.start.startIndex;
  }
}

}  // namespace
}  // namespace ct
