/*
 * Checks the dates that DayDate counts on from the start-up day and the choice lists that
 * SelectionList builds for days, reservation entries and film categories. A test fills the shop's
 * records or writes its reservation book, queues the user's choice in the recording UI, and then
 * makes the call. It compares the returned index with the queued choice and the recorded lines
 * with the expected text. The choice must be queued before the call, which asks for it while it
 * runs.
 */
#include <gtest/gtest.h>

#include "core/FixedText.h"
#include "reservations/DayDate.h"
#include "reservations/SelectionList.h"
#include "support/ReservationImages.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Fields of the packed records are compared as copies (`+field`): the
// assertions take their arguments by reference, and a field may be unaligned.

TEST(DayDate, CountsOnFromTheStartUpDay) {
  // Weekdays count from 0 for Sunday. Friday 30 January plus 27 days is day 57, less 31 is 26
  // February, and the weekday is (5 + 27) % 7 = 4, a Thursday.
  struct Case {
    ClockReading startUp;
    int d;
    CalendarDay expected;
  };
  const Case cases[] = {
      {MakeReading(30, 1, 1998, 9, 0), 0, {5, 30, 1, 1998}},
      {MakeReading(30, 1, 1998, 9, 0), 2, {0, 1, 2, 1998}},
      {MakeReading(30, 1, 1998, 9, 0), 27, {4, 26, 2, 1998}},
      {MakeReading(27, 2, 1996, 9, 0), 2, {4, 29, 2, 1996}},   // a year divisible by 4
      {MakeReading(27, 2, 1996, 9, 0), 3, {5, 1, 3, 1996}},
      {MakeReading(27, 2, 1998, 9, 0), 2, {0, 1, 3, 1998}},
      {MakeReading(20, 12, 1998, 9, 0), 12, {5, 1, 1, 1999}},  // into the next year
  };
  for (const Case& c : cases) {
    test::TestShop t(MakeReading(1, 1, 2005, 12, 0));  // the clock has moved on since start-up
    t.shop.startUpTime = c.startUp;
    const CalendarDay date = DayDate(t.shop, c.d);
    SCOPED_TRACE(testing::Message() << c.startUp.day << "/" << c.startUp.month << " + " << c.d);
    EXPECT_EQ(date.weekday, c.expected.weekday);
    EXPECT_EQ(date.day, c.expected.day);
    EXPECT_EQ(date.month, c.expected.month);
    EXPECT_EQ(date.year, c.expected.year);
  }
}

TEST(SelectionList, TheDayListShowsEachDateAndItsReservations) {
  test::TestShop t;
  t.shop.startUpTime = MakeReading(30, 1, 1998, 9, 0);
  test::WriteFileBytes(t.File("resn.dat"), test::ReservationBookImage());
  t.ui.selections.push_back(2);

  EXPECT_EQ(SelectionList(t.shop, t.ui, SelectionMode::Day, "Reservation day"), 2);
  ASSERT_EQ(t.ui.selectLists.size(), 1u);
  EXPECT_EQ(t.ui.selectCaptions[0], "Reservation day");
  const std::vector<std::string>& lines = t.ui.selectLists[0];
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], "Friday 30/1/1998");
  // The number in brackets is the day's count of reservations; a day without any shows the date
  // alone.
  EXPECT_EQ(lines[1], "Saturday 31/1/1998 (1)");
  EXPECT_EQ(lines[2], "Sunday 1/2/1998 (2)");
  EXPECT_EQ(lines[3], "Monday 2/2/1998");
  EXPECT_EQ(lines[27], "Thursday 26/2/1998");
  // Building the list reads the days in turn into the shop's one reservation record, so it is left
  // holding the last day, 27, and not the chosen day 2.
  EXPECT_EQ(+t.shop.reservation.day, 27);
}

TEST(SelectionList, WithoutABookTheDayListIsEmpty) {
  test::TestShop t;
  t.ui.selections.push_back(0);
  // A choice of 0 is queued, yet nothing is returned: the missing book is reported and the list is
  // still shown, with no lines to choose from.
  EXPECT_EQ(SelectionList(t.shop, t.ui, SelectionMode::Day, "Reservation day"), std::nullopt);
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: resn.dat, not present.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
  ASSERT_EQ(t.ui.selectLists.size(), 1u);
  EXPECT_TRUE(t.ui.selectLists[0].empty());
}

TEST(SelectionList, EntriesShowTheFirstTenCharactersOfEachText) {
  test::TestShop t;
  ReservationDay& r = t.shop.reservation;
  const char* texts[][2] = {{"JOHN SMITH 12 HIGH STREET", "BATMAN"},
                            {"ANN", "THE GODFATHER PART II"},
                            {"1234567890", ""}};
  for (int s = 0; s < 3; ++s) {
    r.slotState[s] = ReservationDay::kOccupied;
    SetText(r.memberText[s], texts[s][0]);
    SetText(r.filmText[s], texts[s][1]);
  }
  // The count has to agree with the three slots filled above.
  r.count = 3;
  t.ui.selections.push_back(1);

  EXPECT_EQ(SelectionList(t.shop, t.ui, SelectionMode::Entry, "Delete which?"), 1);
  EXPECT_EQ(t.ui.selectLists[0],
            (std::vector<std::string>{"JOHN SMITH, BATMAN", "ANN, THE GODFAT", "1234567890, "}));
}

TEST(SelectionList, CategoriesStartWithAll) {
  test::TestShop t;
  // Nine codes of three letters stand side by side with no separator or terminator, 27 bytes in
  // all. ALL is put in front of them, so index 1 means ADU, the first code.
  std::memcpy(t.shop.config.categoryCodes, "ADUCOMDRAEDUHORMUSSCISPOTHR", 27);
  const std::vector<std::string> expected{"ALL", "ADU", "COM", "DRA", "EDU", "HOR", "MUS", "SCI", "SPO", "THR"};
  for (std::optional<int> choice : {std::optional<int>(0), std::optional<int>(1), std::optional<int>()}) {
    t.ui.selections.push_back(choice);
    EXPECT_EQ(SelectionList(t.shop, t.ui, SelectionMode::Category, "Category"), choice);
    // The recorded lists pile up over the three rounds, so the latest one is compared.
    EXPECT_EQ(t.ui.selectLists.back(), expected);
  }
}

}  // namespace
}  // namespace ct
