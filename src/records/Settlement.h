#pragma once
// How money a member owes, or a rental's total, is settled at the counter:
// the debt a member brings to a rental, a rental's total amended, and what is
// due at a return. The dialogs choose the case and ask the amounts; this says
// what is paid, what the member owes afterwards, what is written off and how
// the log names it. Money is float, as the files hold it, and each case keeps
// the order of its sums so that every figure comes out to the same bit.

#include <optional>
#include <string_view>

#include "records/ConfigBlock.h"
#include "records/MemberRecord.h"

namespace ct {

enum class SettlementChoice {
  // A debt before a rental: the total is what the member owes.
  DebtPaid,
  DebtOnAnotherDay,
  DebtPartPaidRestOwed,  // paying more than the debt leaves a credit
  DebtPartPaidRestWrittenOff,
  DebtWrittenOff,
  // A rental's total paid at Finish: the one the items came to, or the one
  // typed over it, given as the paid amount.
  TotalPaid,
  // A rental's total amended: the balance is the member's before, the total
  // the one the items came to.
  NewTotal,             // the new total is paid (no credit to use)
  NewTotalFromCredit,   // the credit covers the new total
  NewTotalBeyondCredit, // the credit is used up and the member hands over the rest
  TotalPartPaidRestOwed,
  TotalPartPaidAmendedOwed,
  TotalOwed,
  AmendedTotalOwed,
  // What is due at a return, the member's balance already folded into the
  // total due (so the balance is 0).
  DuePaid,
  DueWrittenOff,
  DuePartPaidRestWrittenOff,
  DuePartPaidRestOwed,
  DueOwed,
  DuePartPaidSpecificOwed,
  DueZeroPaidSpecificOwed,
};

// The amounts the clerk typed; a case reads only those it asks for.
struct SettlementAmounts {
  float paid = 0;    // the amount paid, or the new total
  float owed = 0;    // an amount to be owed
  float handed = 0;  // what the member hands over beyond a credit
};

struct Settlement {
  std::optional<float> paid;     // into today's takings; none: the takings are not touched
  std::optional<float> balance;  // the member's balance afterwards; none: it stays as it was
  float owed = 0;                // the balance afterwards as the log shows it
  float writtenOff = 0;          // what is neither paid nor owed; below 0 when more was paid than was owed
  float total = 0;               // the transaction's total afterwards (the total given, but for an amendment)
  std::string_view text;         // how the log names the settlement; empty for an amendment

  // What the log shows as paid.
  float Paid() const { return paid.value_or(0.0f); }
};

Settlement Settle(SettlementChoice choice, float balance, float total, const SettlementAmounts& amounts);

// The member's balance once a total is charged to it: what is left of a
// credit below 0, what is still to pay from 0 up.
float BalanceAfterCharge(float balance, float total);

// Which of the three ways a new total is settled against this balance.
SettlementChoice NewTotalChoice(float balance, float newTotal);

// Carries the settlement out on the member's balance and today's takings.
void ApplySettlement(const Settlement& settlement, MemberRecord& member, ConfigBlock& config);

}  // namespace ct
