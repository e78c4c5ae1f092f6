/*
 * Shows a member's debt, turns the clerk's choice into a settlement and applies it to the member
 * held in the rental. SettleDebtAtRental runs DebtDialog, maps the chosen button through
 * SettlementOf, and asks for an amount only when part of the debt is paid. Settle then works out
 * the result, and ApplySettlement carries it into the member and shop.config. Each way of backing
 * out comes before ApplySettlement, so a false return leaves the rental as it was.
 */
#include "rental/DebtAtRental.h"

#include <optional>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "data/FilmReads.h"
#include "platform/DialogModel.h"
#include "platform/RadioChoice.h"
#include "platform/Ui.h"
#include "core/Stamps.h"
#include "records/Settlement.h"
#include "rental/RentalTransaction.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

enum Choice {
  kTotalPaid = 2800,
  kPayAnotherDay = 2801,
  kPartPaidRestOwed = 2802,
  kPartPaidRestWrittenOff = 2803,
  kTotalWrittenOff = 2804,
};

// kTotalPaid has no case of its own: it falls to the default with any value outside the enum and
// settles as a debt paid.
SettlementChoice SettlementOf(int choice) {
  switch (choice) {
    case kPayAnotherDay: return SettlementChoice::DebtOnAnotherDay;
    case kPartPaidRestOwed: return SettlementChoice::DebtPartPaidRestOwed;
    case kPartPaidRestWrittenOff: return SettlementChoice::DebtPartPaidRestWrittenOff;
    case kTotalWrittenOff: return SettlementChoice::DebtWrittenOff;
    default: return SettlementChoice::DebtPaid;
  }
}

// "%d %s" of the film the member returned last, read from film.dat.
std::string LastItem(Shop& shop, Ui& ui, std::int32_t number) {
  // Number 0 means no film, so the row stays blank. A number missing from the film index is still
  // shown, without a title.
  if (number == 0) return {};
  const std::optional<std::int32_t> slot = FilmSlot(shop, number);
  if (!slot) return Format("%d ", number);
  const std::optional<std::vector<FilmRecord>> films = ReadFilms(shop, ui, {*slot});
  if (!films) return {};
  return Format("%d %s", number, std::string(TextOf(films->front().title)).c_str());
}

}  // namespace

DialogModel DebtDialog(Shop& shop, Ui& ui, const MemberRecord& m) {
  DialogModel dialog;
  dialog.resourceId = 807;
  dialog.caption = "DEBT";
  dialog.takesMoney = CarefulEntry(shop);
  // The width allows for the number, 2 for the comma and space, the three name fields, and 2 for
  // the spaces between them.
  dialog.AddText(1224, "Member",
                 Format("%d, %s %s %s", m.number, std::string(TextOf(m.title)).c_str(),
                        std::string(TextOf(m.initial)).c_str(), std::string(TextOf(m.surname)).c_str()),
                 kNumberChars + 2 + CharsOf(m.title) + CharsOf(m.initial) + CharsOf(m.surname) + 2);
  dialog.AddText(1225, "Road", std::string(TextOf(m.road)), CharsOf(m.road));
  dialog.AddText(1226, "Last hired", StampShown(m.lastUsed), kStampChars);
  dialog.AddText(1227, "Last returned", StampShown(m.lastReturned), kStampChars);
  dialog.AddText(1228, "Last item", LastItem(shop, ui, m.lastItems[9]),
                 kNumberChars + 1 + int(sizeof(FilmRecord::title)) - 1);
  dialog.AddText(1229, "Amount owed", Format("%.2f", static_cast<double>(m.owed)), kMoneyChars).Digits();
  dialog.layout.Rows("Member", {1224, 1225, 1226, 1227, 1228, 1229});
  AddRadioChoice(dialog, {
                             {kTotalPaid, "Total is paid"},
                             {kPayAnotherDay, "Pay another day"},
                             {kPartPaidRestOwed, "Part is paid, rest owed"},
                             {kPartPaidRestWrittenOff, "Part is paid, rest written off"},
                             {kTotalWrittenOff, "Total is written off"},
                         },
                 "Settlement");
  return dialog;
}

namespace {

// A negative amount ends the rental, as Cancel does.
std::optional<float> AmountPaid(Shop& shop, Ui& ui) {
  const std::optional<float> amount = AskAmount(ui, EntryRulesOf(shop), "Enter amount to be paid:");
  // Zero is accepted as an amount; only a cancelled prompt or a negative number gives nothing.
  if (!amount || *amount < 0) return std::nullopt;
  return amount;
}

}  // namespace

bool SettleDebtAtRental(Shop& shop, Ui& ui, RentalTransaction& rental) {
  // A reference, not a copy: the settled balance has to reach the member the rental goes on with.
  MemberRecord& member = rental.member;
  DialogModel dialog = DebtDialog(shop, ui, member);
  const std::optional<int> chosen = RunRadioChoice(ui, dialog);
  if (!chosen) return false;

  const SettlementChoice choice = SettlementOf(*chosen);
  SettlementAmounts amounts;
  if (choice == SettlementChoice::DebtPartPaidRestOwed || choice == SettlementChoice::DebtPartPaidRestWrittenOff) {
    const std::optional<float> paid = AmountPaid(shop, ui);
    if (!paid) return false;
    amounts.paid = *paid;
  }
  // Settle reads the debt as it stands, so it must run before ApplySettlement changes the member.
  // For choices other than part payment, amounts keeps its initial values.
  const Settlement settled = Settle(choice, member.owed, member.owed, amounts);
  ApplySettlement(settled, member, shop.config);
  rental.paidText = settled.text;
  rental.paidAmount = settled.Paid();
  // The member record is stored only when the settlement carries a balance.
  if (settled.balance) StoreMember(shop, ui, member);
  return true;
}

}  // namespace ct
