// Every way the counter settles money: the choices of the debt at rental, the
// total amendment and the total due at a return, each with what is paid into
// the takings, what the member owes afterwards and what is written off.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "records/Settlement.h"

namespace ct {
namespace {

using C = SettlementChoice;
constexpr std::optional<float> kUntouched = std::nullopt;

TEST(Settle, EveryChoiceOfTheThreeDialogs) {
  const struct {
    const char* name;
    C choice;
    float balance, total;
    SettlementAmounts amounts;
    std::optional<float> paid, balanceAfter;
    float owed, writtenOff, totalAfter;
    std::string_view text;
  } cases[] = {
      // A debt of 5.00 before a rental.
      {"debt paid", C::DebtPaid, 5, 5, {}, 5, 0, 0, 0, 5, "Total is paid"},
      {"debt another day", C::DebtOnAnotherDay, 5, 5, {}, kUntouched, kUntouched, 5, 0, 5, "Repayment on another day"},
      {"debt part paid", C::DebtPartPaidRestOwed, 5, 5, {2}, 2, 3, 3, 0, 5, "Part paid, rest is owed."},
      {"debt overpaid", C::DebtPartPaidRestOwed, 5, 5, {7}, 7, -2, -2, 0, 5, "Part paid, rest is owed."},
      {"debt part written off", C::DebtPartPaidRestWrittenOff, 5, 5, {2}, 2, 0, 0, 3, 5,
       "Part paid, rest written off."},
      {"debt written off", C::DebtWrittenOff, 5, 5, {}, kUntouched, 0, 0, 5, 5, "Written off."},
      // A rental's total of 6.00 paid at Finish, or 5.00 typed over it.
      {"total paid", C::TotalPaid, 1, 6, {6}, 6, kUntouched, 1, 0, 6, ""},
      {"typed total paid", C::TotalPaid, -2, 6, {5}, 5, kUntouched, -2, 0, 5, ""},
      // A rental's total of 6.00 amended.
      {"new total", C::NewTotal, 1, 6, {4}, 4, kUntouched, 1, 0, 4, ""},
      {"new total in credit", C::NewTotalFromCredit, -10, 6, {4}, kUntouched, -6, -6, 0, 4, ""},
      {"new total past credit", C::NewTotalBeyondCredit, -3, 6, {8, 0, 5}, 5, 0, 0, 0, 8, ""},
      {"part paid, rest owed", C::TotalPartPaidRestOwed, 1, 6, {2}, 2, 5, 5, 0, 2, ""},
      {"part paid, amended owed", C::TotalPartPaidAmendedOwed, 1, 6, {2, 3}, 2, 4, 4, 0, 2, ""},
      {"total owed", C::TotalOwed, 1, 6, {}, kUntouched, 7, 7, 0, 6, ""},
      {"amended total owed", C::AmendedTotalOwed, 1, 6, {0, 4}, kUntouched, 5, 5, 0, 4, ""},
      // The other order of the sums gives the float next to 0.20.
      {"rest owed to the bit", C::TotalPartPaidRestOwed, 0.10f, 0.20f, {0.10f}, 0.10f, 0.20f, 0.20f, 0, 0.10f, ""},
      // 10.00 due at a return, the balance folded in.
      {"due paid", C::DuePaid, 0, 10, {}, 10, kUntouched, 0, 0, 10, "Total paid"},
      {"due paid from a credit", C::DuePaid, 0, -4, {}, -4, kUntouched, 0, 0, -4, "Total paid"},
      {"due written off", C::DueWrittenOff, 0, 10, {}, kUntouched, kUntouched, 0, 10, 10, "Written off"},
      {"due part paid, rest w.o.", C::DuePartPaidRestWrittenOff, 0, 10, {2.5f}, 2.5f, kUntouched, 0, 7.5f, 10,
       "Part paid, rest w.o."},
      {"due part paid, rest owed", C::DuePartPaidRestOwed, 0, 10, {2.5f}, 2.5f, 7.5f, 7.5f, 0, 10,
       "Part paid, rest owed"},
      {"due owed", C::DueOwed, 0, 10, {}, kUntouched, 10, 10, 0, 10, "Total owed"},
      {"due part paid, specific owed", C::DuePartPaidSpecificOwed, 0, 10, {3, 5}, 3, 5, 5, 2, 10,
       "Part paid, specific owed"},
      {"due zero paid, specific owed", C::DueZeroPaidSpecificOwed, 0, 10, {0, 5}, 0, 5, 5, 5, 10,
       "Zero paid, specific owed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Settlement s = Settle(c.choice, c.balance, c.total, c.amounts);
    EXPECT_EQ(s.paid, c.paid);
    EXPECT_EQ(s.balance, c.balanceAfter);
    EXPECT_EQ(s.owed, c.owed);
    EXPECT_EQ(s.writtenOff, c.writtenOff);
    EXPECT_EQ(s.total, c.totalAfter);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.Paid(), c.paid.value_or(0.0f));
  }
}

TEST(Settle, ANewTotalGoesAgainstTheBalance) {
  const struct {
    float balance, newTotal;
    C choice;
  } cases[] = {
      {0, 4, C::NewTotal},      {2.5f, 4, C::NewTotal},       {-10, 4, C::NewTotalFromCredit},
      {-3, 8, C::NewTotalBeyondCredit}, {-3, 3, C::NewTotalBeyondCredit},  // a credit used up exactly
  };
  for (const auto& c : cases) EXPECT_EQ(NewTotalChoice(c.balance, c.newTotal), c.choice) << c.balance << " " << c.newTotal;
  EXPECT_EQ(BalanceAfterCharge(-10, 4), -6);
}

TEST(Settle, CarriedOutOnTheMemberAndTheTakings) {
  MemberRecord member{};
  ConfigBlock config{};
  config.takingsToday = 10;
  member.owed = 5;
  ApplySettlement(Settle(C::DebtPartPaidRestOwed, 5, 5, {2}), member, config);
  EXPECT_EQ(member.owed, 3);
  EXPECT_EQ(config.takingsToday, 12);

  // Left alone, a balance keeps every bit, the sign of a zero included.
  member.owed = -0.0f;
  ApplySettlement(Settle(C::DueWrittenOff, -0.0f, 4, {}), member, config);
  EXPECT_TRUE(std::signbit(member.owed));
  EXPECT_EQ(config.takingsToday, 12);
}

}  // namespace
}  // namespace ct
