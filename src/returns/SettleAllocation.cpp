/*
 * Turns a return's total due into a settlement other than plain payment in full. The amend button
 * of the settlement dialog leads to AllocateTotalDue, which runs the radio choice, maps it to a
 * settlement choice and asks only for the amounts that choice needs. The outcome goes into
 * `values` as the last step before the settlement dialog is closed, so giving up at any question
 * leaves both as they were.
 */
#include "returns/SettleAllocation.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "platform/DialogModel.h"
#include "platform/RadioChoice.h"
#include "platform/Ui.h"

namespace ct {
namespace {

enum Choice {
  kWrittenOff = 2810,
  kPartPaidRestWrittenOff = 2811,
  kPartPaidRestOwed = 2812,
  kTotalOwed = 2813,
  kPartPaidSpecificOwed = 2814,
  kZeroPaidSpecificOwed = 2815,
};

// The choices that take no typed amount and those that do are told apart later, in
// AllocateTotalDue, by the value returned here.
SettlementChoice SettlementOf(int choice) {
  switch (choice) {
    case kPartPaidRestWrittenOff: return SettlementChoice::DuePartPaidRestWrittenOff;
    case kPartPaidRestOwed: return SettlementChoice::DuePartPaidRestOwed;
    case kTotalOwed: return SettlementChoice::DueOwed;
    case kPartPaidSpecificOwed: return SettlementChoice::DuePartPaidSpecificOwed;
    case kZeroPaidSpecificOwed: return SettlementChoice::DueZeroPaidSpecificOwed;
    // "Written off" has no case of its own and arrives here, as would a choice added to the dialog
    // but not to this switch.
    default: return SettlementChoice::DueWrittenOff;
  }
}

}  // namespace

DialogModel TotalDueDialog(EntryRules rules) {
  DialogModel dialog;
  dialog.resourceId = 811;
  dialog.caption = "Total due";
  dialog.takesMoney = rules == EntryRules::Careful;
  AddRadioChoice(dialog, {
                             {kWrittenOff, "Written off"},
                             {kPartPaidRestWrittenOff, "Part paid, rest written off"},
                             {kPartPaidRestOwed, "Part paid, rest owed"},
                             {kTotalOwed, "Total owed"},
                             {kPartPaidSpecificOwed, "Part paid, specific amount owed"},
                             {kZeroPaidSpecificOwed, "Zero paid, specific amount owed"},
                         });
  // "Written off" chosen by default gives the money away on a slip of Enter.
  if (rules == EntryRules::Careful)
    RequireAChoice(dialog, "Please choose how the total due is settled.", dialog.caption);
  return dialog;
}

namespace {

std::optional<int> ChooseAllocation(Ui& ui, EntryRules rules) {
  DialogModel dialog = TotalDueDialog(rules);
  return RunRadioChoice(ui, dialog);
}

// Asked again until the amount is neither above the limit nor negative.
std::optional<float> AskAmountUpTo(Ui& ui, EntryRules rules, std::string_view question, float limit) {
  for (;;) {
    const std::optional<float> answer = AskAmount(ui, rules, question);
    if (!answer) return std::nullopt;
    const float amount = *answer + 0.0f;  // "-0" is taken as 0.00, not -0.00
    // Both sides are rounded to pence first: with a limit of 4.10, a typed 4.10 compares as 410
    // against 410 and passes, while 4.11 gives 411 and is asked again.
    if (SettlePence(amount) > SettlePence(limit)) {
      ui.Message("Amount exceeds total", "Problem", MessageButtons::Ok, MessageIcon::Warning);
      continue;
    }
    // A negative amount gets no message; the loop simply puts the question again.
    if (amount >= 0) return amount;
  }
}

}  // namespace

void AllocateTotalDue(Ui& ui, EntryRules rules, DialogModel& settlementDialog, SettlementValues& values,
                      float balance) {
  const std::optional<int> chosen = ChooseAllocation(ui, rules);
  if (!chosen) return;
  const SettlementChoice choice = SettlementOf(*chosen);

  SettlementAmounts amounts;
  if (choice == SettlementChoice::DuePartPaidRestWrittenOff || choice == SettlementChoice::DuePartPaidRestOwed ||
      choice == SettlementChoice::DuePartPaidSpecificOwed) {
    const std::optional<float> paid = AskAmountUpTo(ui, rules, "Amount to be paid:", values.totalDue);
    if (!paid) return;
    amounts.paid = *paid;
  }
  // What is neither paid nor owed is written off, so together they may not
  // come to more than the total due.
  if (choice == SettlementChoice::DuePartPaidSpecificOwed || choice == SettlementChoice::DueZeroPaidSpecificOwed) {
    // With 10.00 due and 4.00 paid, up to 6.00 may be owed; answering 5.00 leaves 1.00 to be
    // written off.
    const std::optional<float> toOwe = AskAmountUpTo(ui, rules, "Amount to be owed:", values.totalDue - amounts.paid);
    if (!toOwe) return;
    amounts.owed = *toOwe;
  }
  if (choice == SettlementChoice::DuePartPaidSpecificOwed)
    settlementDialog.SetText(kSettleTotalDueField, Format("%.2f", static_cast<double>(amounts.paid)));
  // SettleOverdue looks at `allocated` before it looks at the button that closed the dialog, so
  // this must be set before the close.
  values.allocated = Settle(choice, balance, values.totalDue, amounts);
  settlementDialog.Close(kAmendTotalDueButton);
}

}  // namespace ct
