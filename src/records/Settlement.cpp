/*
 * Works out the figures of a settlement and, as a separate step, books them. NewTotalChoice picks
 * the case for an amended total, Settle turns a case into a Settlement without touching any
 * record, and ApplySettlement carries that to the member and the takings. A balance above 0 is a
 * debt, one below 0 a credit.
 */
#include "records/Settlement.h"

namespace ct {

float BalanceAfterCharge(float balance, float total) { return balance + total; }

SettlementChoice NewTotalChoice(float balance, float newTotal) {
  if (balance >= 0) return SettlementChoice::NewTotal;
  // With a balance of -5, a new total of 3 leaves -2 and is covered; 8 leaves 3 to hand over.
  // Exactly 5 leaves 0 and counts as beyond the credit.
  if (BalanceAfterCharge(balance, newTotal) < 0) return SettlementChoice::NewTotalFromCredit;
  return SettlementChoice::NewTotalBeyondCredit;
}

Settlement Settle(SettlementChoice choice, float balance, float total, const SettlementAmounts& amounts) {
  using C = SettlementChoice;
  const float x = amounts.paid;
  const float y = amounts.owed;
  // Where the balance changes, the log shows it as it is afterwards.
  const auto owing = [](std::optional<float> paid, float after, float writtenOff, float total, std::string_view text) {
    return Settlement{paid, after, after, writtenOff, total, text};
  };
  switch (choice) {
    case C::DebtPaid: return owing(balance, 0.0f, 0, total, "Total is paid");
    // No paid amount and no new balance: the debt stands and is only shown in the log.
    case C::DebtOnAnotherDay: return {std::nullopt, std::nullopt, balance, 0, total, "Repayment on another day"};
    case C::DebtPartPaidRestOwed: return owing(x, balance - x, 0, total, "Part paid, rest is owed.");
    // A debt of 10 with 6 paid clears the balance and writes off 4.
    case C::DebtPartPaidRestWrittenOff: return owing(x, 0.0f, balance - x, total, "Part paid, rest written off.");
    case C::DebtWrittenOff: return owing(std::nullopt, 0.0f, balance, total, "Written off.");

    case C::TotalPaid:
    case C::NewTotal: return {x, std::nullopt, balance, 0, x, {}};
    case C::NewTotalFromCredit: return owing(std::nullopt, BalanceAfterCharge(balance, x), 0, x, {});
    // The cash in the drawer: what the member handed over.
    case C::NewTotalBeyondCredit: return owing(amounts.handed, 0.0f, 0, x, {});
    // The total becomes the part paid: balance 2, total 10 and 6 paid give a balance of 6 and a
    // total of 6.
    case C::TotalPartPaidRestOwed: return owing(x, balance + (total - x), 0, x, {});
    case C::TotalPartPaidAmendedOwed: return owing(x, balance + y, 0, x, {});
    case C::TotalOwed: return owing(std::nullopt, balance + total, 0, total, {});
    case C::AmendedTotalOwed: return owing(std::nullopt, balance + y, 0, y, {});

    case C::DuePaid: return {total, std::nullopt, 0, 0, total, "Total paid"};
    case C::DueWrittenOff: return {std::nullopt, std::nullopt, 0, total, total, "Written off"};
    case C::DuePartPaidRestWrittenOff: return {x, std::nullopt, 0, total - x, total, "Part paid, rest w.o."};
    case C::DuePartPaidRestOwed: return owing(x, total - x, 0, total, "Part paid, rest owed");
    case C::DueOwed: return owing(std::nullopt, balance + total, 0, total, "Total owed");
    // Of 10 due, 4 paid and 3 to be owed leave 3 written off.
    case C::DuePartPaidSpecificOwed: return owing(x, balance + y, total - x - y, total, "Part paid, specific owed");
    case C::DueZeroPaidSpecificOwed: return owing(0.0f, balance + y, total - y, total, "Zero paid, specific owed");
  }
  // Reached only by a value outside the enumeration; the empty result changes nothing when
  // applied.
  return {};
}

void ApplySettlement(const Settlement& settlement, MemberRecord& member, ConfigBlock& config) {
  if (settlement.balance) member.owed = *settlement.balance;
  // The balance is replaced but the takings are added to, so applying a settlement twice counts
  // its payment twice.
  if (settlement.paid) config.takingsToday += *settlement.paid;
}

}  // namespace ct
