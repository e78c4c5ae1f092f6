/*
 * Settles a rental by some way other than paying its total. AmendTotal asks for one of five
 * choices, and Settle puts the questions and changes the transaction total, the member's balance
 * and today's takings. Those three have to move together: takings grow only by money handed over,
 * and the balance is positive for a debt and negative for a credit. A cancelled question returns
 * false up the chain and leaves the rental dialog open.
 */
#include "rental/TotalAmendment.h"

#include <optional>
#include <string>

#include "core/FixedText.h"
#include "platform/DialogModel.h"
#include "platform/RadioChoice.h"
#include "platform/Ui.h"
#include "rental/AmountPrompt.h"
#include "rental/RentalDialog.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// These are the ids of the radio controls, and Settle switches on the same values.
enum Choice {
  kNewTotal = 2805,
  kPartPaidRestOwed = 2806,
  kPartPaidAmendedOwed = 2807,
  kTotalOwed = 2808,
  kAmendedTotalOwed = 2809,
};

}  // namespace

DialogModel AmendTotalDialog() {
  DialogModel dialog;
  dialog.resourceId = 808;
  dialog.caption = "Amend / owe transaction total";
  AddRadioChoice(dialog, {
                             {kNewTotal, "New total"},
                             {kPartPaidRestOwed, "Part is paid, rest is owed"},
                             {kPartPaidAmendedOwed, "Part is paid, amended amount is owed"},
                             {kTotalOwed, "Total is owed"},
                             {kAmendedTotalOwed, "Amended total is owed"},
                         });
  return dialog;
}

namespace {

std::optional<int> AskChoice(Ui& ui) {
  DialogModel dialog = AmendTotalDialog();
  return RunRadioChoice(ui, dialog);
}

std::optional<float> AmountPaid(Ui& ui) { return AskAmountNotNegative(ui, "Amount to be paid:"); }
std::optional<float> AmountOwed(Ui& ui) { return AskAmountNotNegative(ui, "Amount to be owed:"); }

// A new total against a credit: the credit pays what it covers, and the member
// hands over the rest. False on Cancel, with R already the new total.
bool PayNewTotalAgainstCredit(Shop& shop, Ui& ui) {
  MemberRecord& m = shop.members.current;
  const float total = m.transactionTotal;
  // With a balance of -5, a total of 3 gives -2, so credit remains and no cash is taken. A total
  // of 8 gives 3, which is offered as the amount to hand over.
  const float after = m.owed + total;
  if (after < 0) {
    ui.Message(Format("After this transaction %.2f", static_cast<double>(after)),
               Format("Member has %.2f credit.", static_cast<double>(m.owed)), MessageButtons::Ok,
               MessageIcon::Warning);
    m.owed = after;
    return true;
  }
  const std::optional<float> handed = AskAmountNotNegative(
      ui, Format("%.2f credit, Transaction total: %.2f, input total:", static_cast<double>(m.owed),
                 static_cast<double>(total)),
      Format("%.2f", static_cast<double>(after)));
  if (!handed) return false;
  m.owed = 0;
  // The takings are the cash in the drawer: what the member handed over.
  shop.config.takingsToday += *handed;
  return true;
}

// Carries out the choice; false when a Cancel sends the clerk back to the dialog.
bool Settle(Shop& shop, Ui& ui, int choice) {
  MemberRecord& m = shop.members.current;
  // References, so assigning to them changes the member record and the configuration directly.
  float& total = m.transactionTotal;
  float& takings = shop.config.takingsToday;
  switch (choice) {
    case kNewTotal: {
      const std::optional<float> paid = AmountPaid(ui);
      if (!paid) return false;
      const std::optional<std::string> reason = PromptDialog(ui, "Reason for amendment:", "");
      if (!reason) return false;
      shop.rental.amendReason = *reason;
      total = *paid;
      // With no credit the whole new total is paid now, and an existing debt is left as it was.
      if (m.owed >= 0) {
        takings += total;
        return true;
      }
      return PayNewTotalAgainstCredit(shop, ui);
    }
    case kPartPaidRestOwed: {
      std::optional<float> paid;
      for (;;) {
        paid = AmountPaid(ui);
        if (!paid) return false;
        // More than the total can't be part of it, so the question is put again until the amount
        // fits or the clerk cancels.
        if (*paid <= total) break;
        ui.Message("Incorrect value", "Problem", MessageButtons::Ok, MessageIcon::Warning);
      }
      // The rest is worked out before the total is overwritten. A total of 10 with 6 paid adds 4
      // to the debt, then total becomes 6 and takings grow by 6.
      m.owed += total - *paid;
      total = *paid;
      takings += *paid;
      return true;
    }
    case kPartPaidAmendedOwed: {
      const std::optional<float> paid = AmountPaid(ui);
      if (!paid) return false;
      const std::optional<float> owed = AmountOwed(ui);
      if (!owed) return false;
      total = *paid;
      // The amount entered is added as it stands, whatever the old total was.
      m.owed += *owed;
      takings += *paid;
      return true;
    }
    case kTotalOwed:
      // Nothing is handed over, so the takings don't change.
      m.owed += total;
      return true;
    case kAmendedTotalOwed: {
      const std::optional<float> owed = AmountOwed(ui);
      if (!owed) return false;
      total = *owed;
      m.owed += *owed;
      return true;
    }
  }
  // Reached only for an id outside the five choices, and treated like a Cancel.
  return false;
}

}  // namespace

void AmendTotal(Shop& shop, Ui& ui, DialogModel& rentalDialog) {
  RentalState& state = shop.rental;
  if (!state.AnyItemMarked()) {
    RequestRentalDialogClose(shop, rentalDialog);
    return;
  }
  const std::optional<int> choice = AskChoice(ui);
  if (!choice) return;
  state.amendChoiceMade = true;
  if (!Settle(shop, ui, *choice)) return;
  // The member's total covers the films already out as well, as after Finish.
  state.closeMode = CloseMode::Settled;
  // Added only after Settle, which needs the total of the new items alone. An earlier 4 and a new
  // 6 give 10.
  shop.members.current.transactionTotal += state.previousTotal;
  RequestRentalDialogClose(shop, rentalDialog);
}

}  // namespace ct
