#include "rental/Rental.h"

#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "data/ChangeUnit.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "core/Stamps.h"
#include "rental/DebtAtRental.h"
#include "rental/Receipt.h"
#include "rental/RentalCompletion.h"
#include "rental/RentalDialog.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::int32_t kCardSuspended = 2000;

// By number, or by the surname search when the answer is not a number.
bool FindRentalMember(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer = PromptDialog(ui, "Rental member number / surname", "");
  if (!answer) return false;
  const std::int32_t number = ParseDecimal(*answer);
  if (number != 0) return FindMember(shop, ui, number, false) != 0;
  return FindMember(shop, ui, 0, false, Capitals(*answer)) != 0;
}

// A stopped or suspended card is reactivated only when the clerk confirms it;
// the change reaches the file with the next write of the member.
bool ConfirmCard(Ui& ui, MemberRecord& member, std::int32_t category, std::string_view question) {
  if (member.category != category) return true;
  const std::string caption = Format("Name: %s Comment: %s", std::string(TextOf(member.surname)).c_str(),
                                     std::string(TextOf(member.comment)).c_str());
  if (ui.Message(question, caption, MessageButtons::OkCancel, MessageIcon::Warning) != Reply::Ok) return false;
  member.category = 1;
  return true;
}

// The films of this transaction, in the order of entry, which is the order of
// their places.
Receipt RentalReceipt(const Shop& shop, float takingsBefore, int transaction) {
  const MemberRecord& member = shop.members.current;
  const RentalState& state = shop.rental;
  Receipt receipt;
  receipt.heading = "Rental";
  receipt.member = Format("%d %s %s %s", member.number, std::string(TextOf(member.title)).c_str(),
                          std::string(TextOf(member.initial)).c_str(), std::string(TextOf(member.surname)).c_str());
  int entry = 0;
  for (int place = 0; place < kHirePlaces && entry < state.itemsEntered; ++place) {
    if (state.itemMarks[place] != kEnteredMark) continue;
    receipt.items.push_back({state.itemTexts[entry++], "due " + std::string(StampDate(member.onHireDue[place])),
                             state.itemCharges[place]});
  }
  receipt.owedBefore = state.owedBefore;
  receipt.total = member.transactionTotal - state.previousTotal;
  receipt.paid = shop.config.takingsToday - takingsBefore;
  receipt.owed = member.owed;
  receipt.transaction = transaction;
  return receipt;
}

}  // namespace

void RunRental(Shop& shop, Ui& ui, bool dayReturn) {
  RentalState& state = shop.rental;
  state.Begin(dayReturn);
  const float takingsBefore = shop.config.takingsToday;
  const int transaction = shop.config.transactionNumber;
  if (!FindRentalMember(shop, ui)) return;
  // Everything the rental writes, a debt paid on the way included, reaches
  // the files together when it ends; a rental cut short by a crash leaves none.
  ChangeUnit unit(shop, ui);
  MemberRecord& member = shop.members.current;
  state.amendChoiceMade = false;
  state.owedBefore = member.owed;
  if (!ConfirmCard(ui, member, kStoppedCardCategory, "Card reported lost, OK to reactivate")) return;
  if (!ConfirmCard(ui, member, kCardSuspended, "Card suspended, OK to reactivate")) return;
  if (member.owed > 0 && !SettleDebtAtRental(shop, ui)) {
    unit.Commit();
    return;
  }

  state.itemMarks.fill(0);
  // The dialog works on the current member; an abandoned transaction must not
  // leave its items there for the next command that writes the member.
  const MemberRecord beforeDialog = member;
  const bool ok = OpenRentalDialog(shop, ui);
  if (ok || state.closeMode != CloseMode::Open) {
    if (state.AnyItemMarked()) {
      CompleteRental(shop, ui, unit);
      OfferReceipt(shop, ui, RentalReceipt(shop, takingsBefore, transaction));
      return;
    }
    ui.Message("No rental items selected", "Problem", MessageButtons::Ok, MessageIcon::Warning);
  }
  member = beforeDialog;
  AbandonRental(shop, ui, unit);
}

}  // namespace ct
