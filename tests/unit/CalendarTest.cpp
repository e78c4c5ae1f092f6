#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/Calendar.h"
#include "core/Stamps.h"
#include "records/MemberFacts.h"
#include "support/TestShop.h"
#include "shop/DueDates.h"

namespace ct {
namespace {

// The date is day first, and %d reads "09" as decimal 9. The parts start at zero, so a date that
// fails to parse reaches MakeReading with zeros.
ClockReading At(const char* date, int hour, int minute) {
  int day = 0, month = 0, year = 0;
  std::sscanf(date, "%d/%d/%d", &day, &month, &year);
  return MakeReading(day, month, year, hour, minute);
}

// Each row hires an item, checks its due stamp, and asks how late it is at a
// later moment.
struct HireCase {
  const char* what;
  ClockReading hired;
  int days;
  // The time and date are joined without a separator: "10:0004/03/1997" is 10:00 on 4 March 1997.
  const char* dueStamp;
  ClockReading asked;
  const char* deadline;
  int overdueDays;
};

// On the due day the deadline minute itself already counts as late, but on later days another day
// is added only after that minute: a day on, 18:10 gives 1 and 18:11 gives 2. For "months
// between", 15 October to 5 January is 16 + 30 + 31 + 5 = 82 days, and 19:00 is past the deadline,
// so 83.
const HireCase kHireCases[] = {
    {"due by the deadline", At("03/03/1997", 10, 0), 1, "10:0004/03/1997", At("04/03/1997", 18, 9), "18:10", 0},
    {"at the deadline minute", At("03/03/1997", 10, 0), 1, "10:0004/03/1997", At("04/03/1997", 18, 10), "18:10", 1},
    {"a day later at the deadline", At("03/03/1997", 10, 0), 1, "10:0004/03/1997", At("05/03/1997", 18, 10), "18:10", 1},
    {"a day later after it", At("03/03/1997", 10, 0), 1, "10:0004/03/1997", At("05/03/1997", 18, 11), "18:10", 2},
    {"into February", At("30/01/1997", 11, 30), 3, "11:3002/02/1997", At("02/02/1997", 12, 0), "18:10", 0},
    {"over 29 February", At("27/02/1996", 9, 15), 3, "09:1501/03/1996", At("29/02/1996", 19, 0), "18:10", 0},
    {"over the year end", At("29/12/1997", 16, 45), 7, "16:4505/01/1998", At("30/12/1997", 19, 0), "18:10", 0},
    {"from the previous month", At("29/12/1996", 10, 0), 1, "10:0030/12/1996", At("02/01/1997", 10, 0), "18:10", 3},
    {"from the previous month, late", At("29/12/1996", 10, 0), 1, "10:0030/12/1996", At("02/01/1997", 18, 11), "18:10", 4},
    {"months between", At("14/10/1997", 10, 0), 1, "10:0015/10/1997", At("05/01/1998", 19, 0), "18:10", 83},
    {"February long in a year by 4", At("19/02/1996", 10, 0), 1, "10:0020/02/1996", At("10/04/1996", 10, 0), "18:10", 50},
    {"due later today", At("07/03/1998", 10, 0), 1, "10:0008/03/1998", At("08/03/1998", 12, 0), "18:10", 0},
    {"due tomorrow", At("07/03/1998", 10, 0), 1, "10:0008/03/1998", At("07/03/1998", 19, 0), "18:10", 0},
    {"due later this month", At("07/03/1998", 10, 0), 5, "10:0012/03/1998", At("08/03/1998", 19, 0), "18:10", 0},
    {"due in a later month", At("28/03/1998", 10, 0), 7, "10:0004/04/1998", At("30/03/1998", 19, 0), "18:10", 0},
    {"due in a later year", At("29/12/1998", 10, 0), 7, "10:0005/01/1999", At("31/12/1998", 19, 0), "18:10", 0},
    {"two months on", At("30/11/1997", 10, 0), 14, "10:0014/12/1997", At("20/01/1998", 9, 0), "18:10", 37},
    {"a morning deadline, before", At("06/03/1998", 8, 0), 1, "08:0007/03/1998", At("07/03/1998", 9, 29), "09:30", 0},
    {"a morning deadline, at it", At("06/03/1998", 8, 0), 1, "08:0007/03/1998", At("07/03/1998", 9, 30), "09:30", 1},
    {"a morning deadline, next day", At("06/03/1998", 8, 0), 1, "08:0007/03/1998", At("08/03/1998", 9, 31), "09:30", 2},
    // The year counts only within the current month or later: a year back
    // on the same day and month is the due day itself ...
    {"a year back on the day", At("06/03/1997", 10, 0), 1, "10:0007/03/1997", At("07/03/1998", 10, 0), "18:10", 0},
    {"a year back on the day, late", At("06/03/1997", 10, 0), 1, "10:0007/03/1997", At("07/03/1998", 18, 10), "18:10", 1},
    // ... and an older date counts as if within the last twelve months.
    {"over a year back", At("09/01/1996", 10, 0), 1, "10:0010/01/1996", At("15/02/1998", 19, 0), "18:10", 37},
};

TEST(Calendar, DueStampsAndOverdueDays) {
  for (const HireCase& c : kHireCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DueStampAt(c.hired, c.days), c.dueStamp);
    // The stamp comes from the table, not from DueStampAt, so an error in making stamps cannot
    // also upset this check.
    EXPECT_EQ(OverdueDaysAt(c.asked, c.deadline, c.dueStamp), c.overdueDays);
  }
}

TEST(Calendar, TheShopsClockAndDeadlineDecide) {
  test::TestShop t(At("03/03/1997", 10, 0));
  SetText(t.shop.config.returnDeadline, "18:10");
  const std::string due = ComputeDueStamp(t.shop, 1);
  EXPECT_EQ(due, "10:0004/03/1997");
  t.clock.Set(At("05/03/1997", 18, 11));
  EXPECT_EQ(OverdueDays(t.shop, due), 2);
  EXPECT_EQ(t.shop.lastReading.day, 5);  // the call took a reading of the clock
  SetText(t.shop.config.returnDeadline, "19:00");
  EXPECT_EQ(OverdueDays(t.shop, due), 1);
}

// Whatever a damaged stamp holds, the answer is a day count, never negative.
TEST(Calendar, ADamagedDueStampGivesNoNegativeDays) {
  // In turn: nothing, a time without a date, letters, a month 13, a negative day and month, and a
  // day 99.
  for (const char* stamp : {"", "10:00", "garbage text at all", "10:0031/13/1997", "10:00-5/-3/1997", "10:0099/02/1998"}) {
    SCOPED_TRACE(stamp);
    EXPECT_GE(OverdueDaysAt(At("07/03/1998", 19, 0), "18:10", stamp), 0);
  }
}

// The quick read of a record's stamp field reads what the overdue count reads
// from its text, and the window the overdue list passes members over by never
// passes over a late item.
TEST(Calendar, TheQuickStampReadAndTheOverdueWindowAgreeWithTheCount) {
  std::vector<std::string> stamps = {"",           "10:00",           "garbage text at all", "10:0031/13/1997",
                                     "10:00-5/-3/1997", "10:0099/02/1998", "10:00 7/ 3/1998",     "10:0007/03/+998",
                                     "10:0007/03/19", "1\0:0007/03/1998"};
  for (const HireCase& c : kHireCases) stamps.emplace_back(c.dueStamp);
  for (std::string& stamp : stamps) {
    SCOPED_TRACE(stamp);
    StampText field{};
    std::memcpy(field, stamp.data(), std::min(stamp.size(), sizeof field));
    EXPECT_EQ(DueDateOfStamp(field), DueDateOf(TextOf(field)));

    MemberRecord member{};
    member.number = 1;
    member.transactionOpen = 2;
    member.onHireFilms[4] = 9;
    std::memcpy(member.onHireDue[4], field, sizeof field);
    const MemberSlotFacts facts = MemberFactsOf(member);
    for (const HireCase& c : kHireCases) {
      for (const char* deadline : {c.deadline, "00:00", "23:59"}) {
        if (OverdueDaysAt(c.asked, deadline, TextOf(field)) > 0) {
          EXPECT_TRUE(OverdueWindow(c.asked, deadline).MayHoldLateItem(facts)) << c.what << " " << deadline;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ct
