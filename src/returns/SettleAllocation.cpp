/*
 * Settles the total due of a return in one of six ways: the operator picks a choice, AskAmountUpTo
 * collects the sums it needs, and a switch writes the result into the member's balance, today's
 * takings and the SettlementValues shared with SettleOverdue. The questions come before the first
 * write, so leaving one of them returns with the figures as they were. Setting the allocated flag
 * and closing the settlement dialog come last, once the figures are final.
 */
#include "returns/SettleAllocation.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/DialogModel.h"
#include "platform/RadioChoice.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Each value is both the id of a radio button and a case of the switch in AllocateTotalDue, so a
// new choice needs an entry in TotalDueDialog and a case there.
enum Choice {
  kWrittenOff = 2810,
  kPartPaidRestWrittenOff = 2811,
  kPartPaidRestOwed = 2812,
  kTotalOwed = 2813,
  kPartPaidSpecificOwed = 2814,
  kZeroPaidSpecificOwed = 2815,
};

}  // namespace

DialogModel TotalDueDialog() {
  DialogModel dialog;
  dialog.resourceId = 811;
  dialog.caption = "Total due";
  AddRadioChoice(dialog, {
                             {kWrittenOff, "Written off"},
                             {kPartPaidRestWrittenOff, "Part paid, rest written off"},
                             {kPartPaidRestOwed, "Part paid, rest owed"},
                             {kTotalOwed, "Total owed"},
                             {kPartPaidSpecificOwed, "Part paid, specific amount owed"},
                             {kZeroPaidSpecificOwed, "Zero paid, specific amount owed"},
                         });
  return dialog;
}

namespace {

std::optional<int> ChooseAllocation(Ui& ui) {
  DialogModel dialog = TotalDueDialog();
  return RunRadioChoice(ui, dialog);
}

// Asked again until the amount is neither above the limit nor negative.
std::optional<float> AskAmountUpTo(Ui& ui, std::string_view question, float limit) {
  for (;;) {
    const std::optional<std::string> answer = PromptDialog(ui, question, "");
    if (!answer) return std::nullopt;
    const float amount = ParseAmount(*answer) + 0.0f;  // "-0" is taken as 0.00, not -0.00
    if (SettlePence(amount) > SettlePence(limit)) {
      ui.Message("Amount exceeds total", "Problem", MessageButtons::Ok, MessageIcon::Warning);
      continue;
    }
    // A negative amount is asked for again without a message; only one above the limit is
    // explained.
    if (amount >= 0) return amount;
  }
}

}  // namespace

void AllocateTotalDue(Shop& shop, Ui& ui, DialogModel& settlementDialog, SettlementValues& values) {
  const std::optional<int> choice = ChooseAllocation(ui);
  if (!choice) return;
  float& owed = shop.members.current.owed;
  float& takings = shop.config.takingsToday;

  float paidNow = 0;
  if (*choice == kPartPaidRestWrittenOff || *choice == kPartPaidRestOwed || *choice == kPartPaidSpecificOwed) {
    const std::optional<float> paid = AskAmountUpTo(ui, "Amount to be paid:", values.totalDue);
    if (!paid) return;
    paidNow = *paid;
  }
  // What is neither paid nor owed is written off, so together they may not
  // come to more than the total due.
  float owedNow = 0;
  if (*choice == kPartPaidSpecificOwed || *choice == kZeroPaidSpecificOwed) {
    // With 10.00 due and 4.00 paid, up to 6.00 may be owed; answering 5.00 writes off the other
    // 1.00. For the zero-paid choice paidNow is still 0, so the limit is the whole total.
    const std::optional<float> toOwe = AskAmountUpTo(ui, "Amount to be owed:", values.totalDue - paidNow);
    if (!toOwe) return;
    owedNow = *toOwe;
  }

  switch (*choice) {
    case kWrittenOff:
      values.settlementText = "Written off";
      values.cashPaid = 0;
      values.owedAfter = 0;
      break;
    case kPartPaidRestWrittenOff:
      values.settlementText = "Part paid, rest w.o.";
      values.cashPaid = paidNow;
      takings += paidNow;
      break;
    case kPartPaidRestOwed:
      // This replaces the balance where the other owing cases add to it; both come to the same
      // only because SettleOverdue has set the balance to 0.
      owed = values.totalDue - paidNow;
      values.settlementText = "Part paid, rest owed";
      values.cashPaid = paidNow;
      values.owedAfter = owed;
      takings += paidNow;
      break;
    case kTotalOwed:
      owed = owed + values.totalDue;
      values.settlementText = "Total owed";
      values.cashPaid = 0;
      values.owedAfter = owed;
      break;
    case kPartPaidSpecificOwed:
    case kZeroPaidSpecificOwed:
      owed = owed + owedNow;
      if (*choice == kPartPaidSpecificOwed) {
        values.settlementText = "Part paid, specific owed";
        settlementDialog.SetText(kSettleTotalDueField, Format("%.2f", static_cast<double>(paidNow)));
      } else {
        values.settlementText = "Zero paid, specific owed";
      }
      values.cashPaid = paidNow;
      takings += paidNow;
      values.owedAfter = owed;
      break;
    default: return;
  }
  // SettleOverdue looks at this flag before the closing button. Without it, a close by anything
  // but FINISH counts as an aborted settlement and the total due is added to the balance.
  values.allocated = true;
  settlementDialog.Close(kAmendTotalDueButton);
}

}  // namespace ct
