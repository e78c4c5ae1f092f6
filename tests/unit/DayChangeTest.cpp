#include <gtest/gtest.h>

#include "records/DayChange.h"

namespace ct {
namespace {

// Fields of the packed records are compared as copies (`+field`): the
// assertions take their arguments by reference, and a field may be unaligned.

// A block that last ran on `lastRunDay` and was closed in `switchOffMonth`,
// with distinct counts everywhere so that a count moved or cleared by mistake shows.
ConfigBlock BlockLastRunOn(int lastRunDay, int switchOffMonth) {
  ConfigBlock block{};
  block.lastRunDay = lastRunDay;
  block.switchOffTime = {0, 18, lastRunDay, switchOffMonth, 1998};
  block.takingsToday = 42.5f;
  block.takingsYesterday = 7.0f;
  block.rentalsToday = 21;
  block.returnsToday = 17;
  block.newMembersToday = 3;
  block.passwordAttempts = 4;
  block.passwordEntries = 2;
  block.transactionNumber = 500;
  block.defaultRentalDays = 2;
  for (int i = 0; i < 10; ++i) {
    block.bandRentalsToday[i] = 1 + i;
    block.categoryRentalsToday[i] = 11 + i;
    block.bandRentalsMonth[i] = 21 + i;
    block.categoryRentalsMonth[i] = 31 + i;
  }
  for (int k = 0; k < ConfigBlock::kDailyTakingsDays; ++k) block.dailyTakings[k] = 1.0f + static_cast<float>(k);
  return block;
}

// The usage-gap question as the start-up check asks it: counts the times asked.
struct GapQuestion {
  bool answer = true;
  int asked = 0;
  UsageGapQuestion Hook() {
    return [this] {
      ++asked;
      return answer;
    };
  }
};

TEST(DayRollOver, CountsTheDaysAndAsksOnlyAfterAGap) {
  struct Case {
    int lastRunDay;
    ClockReading today;
    bool asked;
    int days;
  };
  const Case cases[] = {
      {6, MakeReading(7, 3, 1998, 9, 0), false, 1},    // the day after
      {4, MakeReading(7, 3, 1998, 9, 0), true, 3},     // two days without use
      {10, MakeReading(12, 3, 1998, 9, 0), true, 2},
      {28, MakeReading(1, 3, 1998, 9, 0), false, 1},   // 28 February, year not divisible by 4
      {28, MakeReading(1, 3, 1996, 9, 0), true, 2},    // 29 February came between
      {29, MakeReading(1, 3, 1996, 9, 0), false, 1},
      {30, MakeReading(1, 5, 1998, 9, 0), false, 1},   // the end of a 30-day month
      {31, MakeReading(1, 1, 1999, 9, 0), false, 1},   // December before January
      {20, MakeReading(5, 3, 1998, 9, 0), true, 13},   // across the end of February
      {8, MakeReading(7, 2, 1998, 9, 0), true, 30},    // the longest gap a valid day gives
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lastRunDay << " -> " << c.today.day << "/" << c.today.month);
    ConfigBlock block = BlockLastRunOn(c.lastRunDay, c.today.month);
    // Closed on the day it last ran: in this month, or in the one before.
    const bool monthBefore = c.lastRunDay >= c.today.day;
    block.switchOffTime.month = monthBefore ? (c.today.month == 1 ? 12 : c.today.month - 1) : c.today.month;
    block.switchOffTime.year = monthBefore && c.today.month == 1 ? c.today.year - 1 : c.today.year;
    GapQuestion question;
    EXPECT_EQ(DayRollOver(block, c.today, question.Hook()), c.days);
    EXPECT_EQ(question.asked, c.asked ? 1 : 0);
    EXPECT_EQ(+block.lastRunDay, c.today.day);
  }
}

TEST(DayRollOver, TheDayAfterMovesTheTotalsOnByOne) {
  ConfigBlock block = BlockLastRunOn(6, 3);
  ASSERT_EQ(DayRollOver(block, MakeReading(7, 3, 1998, 9, 0), {}), 1);

  EXPECT_EQ(+block.rentalsYesterday, 21);
  EXPECT_EQ(+block.returnsYesterday, 17);
  EXPECT_EQ(+block.rentalsToday, 0);
  EXPECT_EQ(+block.returnsToday, 0);
  EXPECT_EQ(+block.newMembersToday, 0);
  EXPECT_EQ(+block.passwordAttempts, 0);
  EXPECT_EQ(+block.passwordEntries, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(+block.bandRentalsToday[i], 0);
    EXPECT_EQ(+block.categoryRentalsToday[i], 0);
  }
  EXPECT_EQ(+block.takingsYesterday, 42.5f);
  EXPECT_EQ(+block.takingsToday, 0.0f);
  EXPECT_EQ(+block.dailyTakings[0], 42.5f);
  for (int k = 1; k < ConfigBlock::kDailyTakingsDays; ++k) EXPECT_EQ(+block.dailyTakings[k], static_cast<float>(k));
  EXPECT_EQ(+block.transactionNumber, 500);
}

TEST(DayRollOver, DaysWithoutUseEnterTheHistoryAsZero) {
  ConfigBlock block = BlockLastRunOn(4, 3);
  GapQuestion question;
  ASSERT_EQ(DayRollOver(block, MakeReading(7, 3, 1998, 9, 0), question.Hook()), 3);

  EXPECT_EQ(+block.takingsYesterday, 0.0f);
  EXPECT_EQ(+block.takingsToday, 0.0f);
  EXPECT_EQ(+block.dailyTakings[0], 0.0f);
  EXPECT_EQ(+block.dailyTakings[1], 0.0f);
  EXPECT_EQ(+block.dailyTakings[2], 42.5f);
  for (int k = 3; k < ConfigBlock::kDailyTakingsDays; ++k)
    EXPECT_EQ(+block.dailyTakings[k], static_cast<float>(k - 2));  // the oldest two fall off the end
}

// Only a damaged (negative) day gives 32 days or more; the history then stays
// as it was, while 31 days still shift it.
TEST(DayRollOver, ThirtyTwoDaysOrMoreLeaveTheHistoryAlone) {
  struct Case {
    int lastRunDay;
    int days;
    bool shifted;
  };
  for (const Case& c : {Case{-24, 31, true}, Case{-25, 32, false}, Case{-30, 37, false}}) {
    SCOPED_TRACE(c.lastRunDay);
    ConfigBlock block = BlockLastRunOn(c.lastRunDay, 3);
    ASSERT_EQ(DayRollOver(block, MakeReading(7, 3, 1998, 9, 0), {}), c.days);
    EXPECT_EQ(+block.takingsYesterday, 0.0f);
    EXPECT_EQ(+block.takingsToday, 0.0f);
    if (c.shifted) {
      EXPECT_EQ(+block.dailyTakings[30], 42.5f);
      EXPECT_EQ(+block.dailyTakings[31], 1.0f);
    } else {
      for (int k = 0; k < ConfigBlock::kDailyTakingsDays; ++k)
        EXPECT_EQ(+block.dailyTakings[k], 1.0f + static_cast<float>(k));
    }
  }
  ConfigBlock farBack = BlockLastRunOn(-2000000000, 3);
  EXPECT_GE(DayRollOver(farBack, MakeReading(7, 3, 1998, 9, 0), {}).value_or(0), 32);
  EXPECT_EQ(+farBack.lastRunDay, 7);
}

// The month's counts survive the day change only when the program was last
// closed in the current month of the current year.
TEST(DayRollOver, MonthCountsFollowTheMonthOfTheLastClose) {
  struct Case {
    int lastRunDay;
    int closedInMonth;
    ClockReading today;
    bool kept;
    int closedInYear = 1998;
  };
  const Case cases[] = {
      {31, 1, MakeReading(1, 2, 1998, 9, 0), false},  // closed on 31 January
      {31, 2, MakeReading(2, 2, 1998, 9, 0), true},   // started on 31 January, closed after midnight
      {6, 3, MakeReading(7, 3, 1998, 9, 0), true},
      {6, 12, MakeReading(7, 12, 1998, 9, 0), true},
      {6, 12, MakeReading(7, 1, 1999, 9, 0), false},
      {7, 3, MakeReading(7, 3, 1999, 9, 0), false, 1998},  // twelve months to the day
      {6, 3, MakeReading(7, 3, 1999, 9, 0), false, 1998},  // a year and a day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.closedInMonth << "/" << c.closedInYear << " -> " << c.today.day << "/"
                                    << c.today.month << "/" << c.today.year);
    ConfigBlock block = BlockLastRunOn(c.lastRunDay, c.closedInMonth);
    block.switchOffTime.year = c.closedInYear;
    GapQuestion question;
    ASSERT_TRUE(DayRollOver(block, c.today, question.Hook()).has_value());
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(+block.bandRentalsMonth[i], c.kept ? 21 + i : 0);
      EXPECT_EQ(+block.categoryRentalsMonth[i], c.kept ? 31 + i : 0);
    }
  }
}

TEST(DayRollOver, CancellingTheUsageGapQuestionStopsBeforeTheDayCount) {
  ConfigBlock block = BlockLastRunOn(4, 3);
  GapQuestion question{false};
  EXPECT_EQ(DayRollOver(block, MakeReading(7, 3, 1998, 9, 0), question.Hook()), std::nullopt);
  EXPECT_EQ(question.asked, 1);
  EXPECT_EQ(+block.lastRunDay, 4);
  EXPECT_EQ(+block.takingsToday, 42.5f);
  EXPECT_EQ(+block.takingsYesterday, 7.0f);
  EXPECT_EQ(+block.dailyTakings[0], 1.0f);
  EXPECT_EQ(+block.rentalsToday, 0);  // cleared before the question; nothing is saved after a cancel
}

TEST(StartUpAdjustments, ANewBlockStartsTodayWithoutAQuestion) {
  ConfigBlock block{};
  block.takingsToday = 5.0f;
  block.takingsYesterday = 6.0f;
  GapQuestion question;
  const StartUpAdjustment result = AdjustConfigAtStartUp(block, MakeReading(7, 3, 1998, 9, 5), question.Hook());
  EXPECT_TRUE(result.firstRun);
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.daysElapsed, 0);
  EXPECT_EQ(question.asked, 0);
  EXPECT_EQ(+block.lastRunDay, 7);
  EXPECT_EQ(+block.takingsToday, 0.0f);
  EXPECT_EQ(+block.takingsYesterday, 0.0f);
  EXPECT_EQ(+block.defaultRentalDays, 1);
  EXPECT_EQ(+block.newSearches, 1);
}

TEST(StartUpAdjustments, TheTransactionNumberWrapsOnlyPastTheLimit) {
  struct Case {
    std::int32_t stored, expected;
  };
  for (const Case& c : {Case{200000001, 1}, Case{200000000, 200000000}, Case{1, 1}}) {
    ConfigBlock block = BlockLastRunOn(7, 3);
    block.transactionNumber = c.stored;
    AdjustConfigAtStartUp(block, MakeReading(7, 3, 1998, 9, 5), {});
    EXPECT_EQ(+block.transactionNumber, c.expected);
  }
}

// An abrupt end leaves an older switch-off date than the last run's day, and
// then only the day of the month is compared: a restart on the 15th a month
// after the 15th carries the old day on.
TEST(StartUpAdjustments, AfterAnAbruptEndTheSameDayOfTheMonthCarriesTheDayOn) {
  ConfigBlock block = BlockLastRunOn(15, 2);
  block.switchOffTime.day = 14;
  block.newSearches = 0;
  GapQuestion question;
  const StartUpAdjustment result = AdjustConfigAtStartUp(block, MakeReading(15, 3, 1998, 9, 5), question.Hook());
  EXPECT_FALSE(result.firstRun);
  EXPECT_EQ(result.daysElapsed, 0);
  EXPECT_EQ(question.asked, 0);
  EXPECT_EQ(+block.takingsToday, 42.5f);
  EXPECT_EQ(+block.rentalsToday, 21);
  EXPECT_EQ(+block.bandRentalsMonth[0], 21);
  EXPECT_EQ(+block.defaultRentalDays, 2);
  EXPECT_EQ(+block.newSearches, 1);
}

// After an orderly exit on the day of the last run, the switch-off date tells
// the real gap, years included, with February 29 in every year divisible by 4.
TEST(StartUpAdjustments, AfterAnOrderlyExitTheGapIsCountedFromTheSwitchOffDate) {
  struct Case {
    int day, month, year;  // of the last run and its orderly exit
    ClockReading today;
    int days;  // 0: the day carries on
    bool asked;
  };
  const Case cases[] = {
      {15, 1, 1998, MakeReading(20, 3, 1998, 9, 0), 64, true},
      {15, 2, 1998, MakeReading(15, 3, 1998, 9, 0), 28, true},  // the same day of a later month is a new day
      {15, 3, 1997, MakeReading(15, 3, 1998, 9, 0), 365, true},
      {20, 12, 1995, MakeReading(20, 3, 1996, 9, 0), 91, true},  // 29 February 1996 counted
      {20, 12, 1999, MakeReading(20, 3, 2000, 9, 0), 91, true},  // so is 2000's
      {28, 2, 1996, MakeReading(1, 3, 1996, 9, 0), 2, true},
      {31, 12, 1998, MakeReading(1, 1, 1999, 9, 0), 1, false},
      {6, 3, 1998, MakeReading(7, 3, 1998, 9, 0), 1, false},
      {4, 3, 1998, MakeReading(7, 3, 1998, 9, 0), 3, true},
      {7, 3, 1998, MakeReading(7, 3, 1998, 9, 0), 0, false},  // the same date: the day carries on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year << " -> " << c.today.day << "/"
                                    << c.today.month << "/" << c.today.year);
    ConfigBlock block = BlockLastRunOn(c.day, c.month);
    block.switchOffTime.year = c.year;
    GapQuestion question;
    const StartUpAdjustment result = AdjustConfigAtStartUp(block, c.today, question.Hook());
    EXPECT_EQ(result.daysElapsed, c.days);
    EXPECT_EQ(question.asked, c.asked ? 1 : 0);
    EXPECT_EQ(+block.lastRunDay, c.today.day);
    EXPECT_EQ(+block.takingsToday, c.days == 0 ? 42.5f : 0.0f);
    EXPECT_EQ(+block.takingsYesterday, c.days == 0 ? 7.0f : c.days == 1 ? 42.5f : 0.0f);
    if (c.days >= 32) {
      EXPECT_EQ(+block.dailyTakings[0], 1.0f);  // the history is left as it was
    } else if (c.days > 0) {
      EXPECT_EQ(+block.dailyTakings[c.days - 1], 42.5f);
    }
  }
}

TEST(StartUpAdjustments, ANewDayRollsOverAndReportsTheDaysOrTheCancel) {
  for (bool answer : {true, false}) {
    ConfigBlock block = BlockLastRunOn(10, 3);
    GapQuestion question{answer};
    const StartUpAdjustment result = AdjustConfigAtStartUp(block, MakeReading(12, 3, 1998, 9, 5), question.Hook());
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(result.cancelled, !answer);
    EXPECT_EQ(result.daysElapsed, answer ? 2 : 0);
  }
}

}  // namespace
}  // namespace ct
