/*
 * Settles a hire transaction in some way other than paying its full total. AmendTotal shows the
 * radio dialog, SettlementOf turns the picked id into a settlement case, and AskAndSettle puts the
 * questions that case needs before passing the amounts, the balance and the old total to Settle.
 * The question helpers return an empty optional on Cancel, which passes up until AmendTotal leaves
 * with the rental dialog still open. Only a completed settlement is applied to the member and the
 * shop's figures.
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
#include "records/Settlement.h"
#include "rental/RentalTransaction.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The ids of the radio buttons, which SettlementOf takes back as the answer.
enum Choice {
  kNewTotal = 2805,
  kPartPaidRestOwed = 2806,
  kPartPaidAmendedOwed = 2807,
  kTotalOwed = 2808,
  kAmendedTotalOwed = 2809,
};

}  // namespace

DialogModel AmendTotalDialog(EntryRules rules) {
  DialogModel dialog;
  dialog.resourceId = 808;
  dialog.caption = "Amend / owe transaction total";
  dialog.takesMoney = rules == EntryRules::Careful;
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

// kNewTotal has no case of its own: 2805 reaches the default, as would an id outside the list.
SettlementChoice SettlementOf(int choice) {
  switch (choice) {
    case kPartPaidRestOwed: return SettlementChoice::TotalPartPaidRestOwed;
    case kPartPaidAmendedOwed: return SettlementChoice::TotalPartPaidAmendedOwed;
    case kTotalOwed: return SettlementChoice::TotalOwed;
    case kAmendedTotalOwed: return SettlementChoice::AmendedTotalOwed;
    default: return SettlementChoice::NewTotal;
  }
}

std::optional<int> AskChoice(Ui& ui, EntryRules rules) {
  DialogModel dialog = AmendTotalDialog(rules);
  return RunRadioChoice(ui, dialog);
}

std::optional<float> AmountPaid(Ui& ui, EntryRules rules) {
  return AskAmountNotNegative(ui, rules, "Amount to be paid:");
}
std::optional<float> AmountOwed(Ui& ui, EntryRules rules) {
  return AskAmountNotNegative(ui, rules, "Amount to be owed:");
}

// Up to the transaction's total, asked again above it.
std::optional<float> PartPaid(Ui& ui, EntryRules rules, float total) {
  // Cancel is tested before the amount is read, since an empty optional has none. With a total of
  // 12.00, an entry of 12.50 is asked again and 12.00 is accepted.
  for (;;) {
    const std::optional<float> paid = AmountPaid(ui, rules);
    if (!paid || *paid <= total) return paid;
    ui.Message("Incorrect value", "Problem", MessageButtons::Ok, MessageIcon::Warning);
  }
}

// A new total against a credit: the credit pays what it covers, and beyond
// it the member hands over the rest. The case, or nothing on Cancel, with R
// already the new total then.
std::optional<SettlementChoice> NewTotalAgainstBalance(Ui& ui, EntryRules rules, RentalTransaction& rental,
                                                       float newTotal, SettlementAmounts& amounts) {
  // A reference, so the new total stored on Cancel below lands in the rental itself. In the two
  // credit cases m.owed is printed as the credit, so there a positive figure is in the member's
  // favour.
  MemberRecord& m = rental.member;
  const SettlementChoice choice = NewTotalChoice(m.owed, newTotal);
  const float after = BalanceAfterCharge(m.owed, newTotal);
  if (choice == SettlementChoice::NewTotalFromCredit) {
    ui.Message(Format("After this transaction %.2f", static_cast<double>(after)),
               Format("Member has %.2f credit.", static_cast<double>(m.owed)), MessageButtons::Ok,
               MessageIcon::Warning);
  } else if (choice == SettlementChoice::NewTotalBeyondCredit) {
    const std::optional<float> handed = AskAmountNotNegative(
        ui, rules,
        Format("%.2f credit, Transaction total: %.2f, input total:", static_cast<double>(m.owed),
                   static_cast<double>(newTotal)),
        Format("%.2f", static_cast<double>(after)));
    if (!handed) {
      // Outlasts the Cancel: AmendTotal does not put the old total back, and AskAndSettle takes
      // its total from this same field.
      m.transactionTotal = newTotal;
      return std::nullopt;
    }
    amounts.handed = *handed;
  }
  return choice;
}

// The new total and its reason, then how it goes against the balance.
std::optional<SettlementChoice> AskNewTotal(Ui& ui, EntryRules rules, RentalTransaction& rental,
                                            SettlementAmounts& amounts) {
  // In this case the amount to be paid is the new total itself, not a part of the old one.
  const std::optional<float> paid = AmountPaid(ui, rules);
  if (!paid) return std::nullopt;
  // An empty reason is accepted; only Cancel stops here. The reason is stored before the balance
  // is looked at, so it stays in the rental if the next question is cancelled.
  const std::optional<std::string> reason = PromptDialog(ui, "Reason for amendment:", "");
  if (!reason) return std::nullopt;
  rental.amendReason = *reason;
  amounts.paid = *paid;
  return NewTotalAgainstBalance(ui, rules, rental, *paid, amounts);
}

// Asks the amounts the choice needs and settles it; nothing when a Cancel
// sends the clerk back to the dialog.
std::optional<Settlement> AskAndSettle(Ui& ui, EntryRules rules, RentalTransaction& rental, SettlementChoice choice) {
  const MemberRecord& m = rental.member;
  const float total = m.transactionTotal;
  SettlementAmounts amounts;
  switch (choice) {
    case SettlementChoice::NewTotal: {
      const std::optional<SettlementChoice> against = AskNewTotal(ui, rules, rental, amounts);
      if (!against) return std::nullopt;
      // The general choice gives way to the precise case found from the balance, and Settle below
      // receives that one.
      choice = *against;
      break;
    }
    case SettlementChoice::TotalPartPaidRestOwed: {
      const std::optional<float> paid = PartPaid(ui, rules, total);
      if (!paid) return std::nullopt;
      amounts.paid = *paid;
      break;
    }
    // Neither amount is checked against the total: the amended debt is typed separately, so the
    // two need not add up to it.
    case SettlementChoice::TotalPartPaidAmendedOwed: {
      const std::optional<float> paid = AmountPaid(ui, rules);
      if (!paid) return std::nullopt;
      const std::optional<float> owed = AmountOwed(ui, rules);
      if (!owed) return std::nullopt;
      amounts.paid = *paid;
      amounts.owed = *owed;
      break;
    }
    case SettlementChoice::AmendedTotalOwed: {
      const std::optional<float> owed = AmountOwed(ui, rules);
      if (!owed) return std::nullopt;
      amounts.owed = *owed;
      break;
    }
    // TotalOwed comes here: the whole total is owed, so there is no amount to ask.
    default:
      break;
  }
  return Settle(choice, m.owed, total, amounts);
}

}  // namespace

void AmendTotal(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& rentalDialog) {
  if (!rental.AnyItemMarked()) {
    RequestRentalDialogClose(rental, rentalDialog);
    return;
  }
  const EntryRules rules = EntryRulesOf(shop);
  const std::optional<int> choice = AskChoice(ui, rules);
  if (!choice) return;
  // Set once a choice is confirmed, before its amounts are asked, so it stays true even if one of
  // those questions is cancelled.
  rental.amendChoiceMade = true;
  const std::optional<Settlement> settled = AskAndSettle(ui, rules, rental, SettlementOf(*choice));
  if (!settled) return;
  MemberRecord& m = rental.member;
  m.transactionTotal = settled->total;
  ApplySettlement(*settled, m, shop.config);
  // The member's total covers the films already out as well, as after Finish.
  rental.closeMode = CloseMode::Settled;
  // Added after the settlement, which therefore works without the earlier films: 5.00 settled now
  // and 3.00 from before give 8.00. The close is requested last, when the close mode and the total
  // are both final.
  m.transactionTotal += rental.previousTotal;
  RequestRentalDialogClose(rental, rentalDialog);
}

}  // namespace ct
