// The pure rules of the member commands: the card as the log shows it, and
// which members the prune offers.

#include <gtest/gtest.h>

#include <string>

#include "core/FixedText.h"
#include "members/CardMask.h"
#include "members/PruneRule.h"

namespace ct {
namespace {

TEST(CardMask, KeepsOnlyTheLastFourCharacters) {
  const struct {
    const char* card;
    const char* logged;
  } cases[] = {
      {"", ""},
      {"123", "123"},
      {"1234", "1234"},
      {"12345", "*2345"},
      {"4929 1234 5678 9012", "***************9012"},
      {"VISA 4929123456789012 EXP 09/99", "***************************9/99"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskedCard(c.card), c.logged) << c.card;
}

TEST(PruneCutOff, IsSixMonthsBackAcrossTheYear) {
  const struct {
    int month, year, cutMonth, cutYear;
  } cases[] = {
      {3, 1998, 9, 1997}, {1, 1998, 7, 1997}, {6, 1998, 12, 1997}, {7, 1998, 1, 1998}, {12, 1998, 6, 1998},
  };
  for (const auto& c : cases) {
    const PruneCutOff cutOff = PruneCutOffOf(MakeReading(15, c.month, c.year, 12, 0));
    EXPECT_EQ(cutOff.month, c.cutMonth) << c.month << "/" << c.year;
    EXPECT_EQ(cutOff.year, c.cutYear) << c.month << "/" << c.year;
  }
}

TEST(PruneCandidate, LastUseBalanceAndItemsOnHire) {
  const PruneCutOff march1998{9, 1997};
  const struct {
    const char* lastUsed;
    float owed;
    bool omitDebtors;
    int transactionOpen;
    bool offered;
  } cases[] = {
      {"10:0030/09/1997", 0, false, 0, true},      // the cut-off month itself
      {"10:0001/10/1997", 0, false, 0, false},     // the month after it
      {"10:0015/12/1996", 0, false, 0, true},      // a year before, a later month
      {"10:0015/01/1998", 0, false, 0, false},     // this year
      {"NEW", 3.00f, true, 0, true},               // never rented: whatever is owed
      {"10:0015/08/1997", 0.01f, false, 0, true},  // debtors not omitted
      {"10:0015/08/1997", 0.01f, true, 0, false},  // owing
      {"10:0015/08/1997", -2.00f, true, 0, false}, // in credit
      {"10:0015/08/1997", 0, true, 0, true},
      {"10:0015/08/1997", 0, false, 2, false},     // items on hire
      {"NEW", 0, false, 2, false},
  };
  for (const auto& c : cases) {
    MemberRecord member{};
    member.number = 4;
    SetText(member.lastUsed, c.lastUsed);
    member.owed = c.owed;
    member.transactionOpen = c.transactionOpen;
    EXPECT_EQ(IsPruneCandidate(member, march1998, c.omitDebtors), c.offered)
        << c.lastUsed << " owed " << c.owed << (c.omitDebtors ? " omitting debtors" : "")
        << " open " << c.transactionOpen;
  }
}

}  // namespace
}  // namespace ct
