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
#include "rental/RentalTransaction.h"
#include "platform/PromptDialog.h"
#include "records/RecordIndex.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::int32_t kCardSuspended = 2000;

// By number, or by the surname search when the answer is not a number. With
// careful entry a number not on file is named, as a film's is, and asked again.
bool FindRentalMember(Shop& shop, Ui& ui) {
  for (;;) {
    const std::optional<std::string> answer = PromptDialog(ui, "Rental member number / surname", "");
    if (!answer) return false;
    const std::int32_t number = ParseDecimal(*answer);
    if (number == 0) return FindMember(shop, ui, 0, false, Capitals(*answer)) != 0;
    if (!CarefulEntry(shop) || FindEntry(shop.members.index, number).found)
      return FindMember(shop, ui, number, false) != 0;
    ui.Message(Format("Member %d does not exist", number), "Problem", MessageButtons::Ok, MessageIcon::Warning);
  }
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
Receipt RentalReceipt(const Shop& shop, const RentalTransaction& rental, float takingsBefore, int transaction) {
  const MemberRecord& member = rental.member;
  Receipt receipt;
  receipt.heading = "Rental";
  receipt.member = Format("%d %s %s %s", member.number, std::string(TextOf(member.title)).c_str(),
                          std::string(TextOf(member.initial)).c_str(), std::string(TextOf(member.surname)).c_str());
  int entry = 0;
  for (int place = 0; place < kHirePlaces && entry < rental.itemsEntered; ++place) {
    if (rental.itemMarks[place] != kEnteredMark) continue;
    receipt.items.push_back({rental.itemTexts[entry++], "due " + std::string(StampDate(member.onHireDue[place])),
                             rental.itemCharges[place]});
  }
  receipt.owedBefore = rental.owedBefore;
  receipt.total = member.transactionTotal - rental.previousTotal;
  receipt.paid = shop.config.takingsToday - takingsBefore;
  receipt.owed = member.owed;
  receipt.transaction = transaction;
  return receipt;
}

}  // namespace

void RunRental(Shop& shop, Ui& ui, bool dayReturn) {
  const float takingsBefore = shop.config.takingsToday;
  const int transaction = shop.config.transactionNumber;
  if (!FindRentalMember(shop, ui)) return;
  RentalTransaction rental(shop.members.current, dayReturn);
  // Everything the rental writes, a debt paid on the way included, reaches
  // the files together when it ends; a rental cut short by a crash leaves none.
  // The member found stays the current one until the rental's changes stand.
  ChangeUnit unit(shop, ui);
  if (!ConfirmCard(ui, rental.member, kStoppedCardCategory, "Card reported lost, OK to reactivate")) return;
  if (!ConfirmCard(ui, rental.member, kCardSuspended, "Card suspended, OK to reactivate")) return;
  if (rental.member.owed > 0 && !SettleDebtAtRental(shop, ui, rental)) {
    // A reactivated card stays so in memory, for the next write of the member.
    if (unit.Commit()) shop.members.current = rental.member;
    return;
  }

  // An abandoned transaction must not keep the dialog's items in the member.
  const MemberRecord beforeDialog = rental.member;
  const bool ok = OpenRentalDialog(shop, ui, rental);
  if (ok || rental.closeMode != CloseMode::Open) {
    if (rental.AnyItemMarked()) {
      if (!CompleteRental(shop, ui, rental) || !unit.Commit()) return;
      shop.members.current = rental.member;
      ReportRental(shop, rental);
      OfferReceipt(shop, ui, RentalReceipt(shop, rental, takingsBefore, transaction));
      return;
    }
    ui.Message("No rental items selected", "Problem", MessageButtons::Ok, MessageIcon::Warning);
  }
  rental.member = beforeDialog;
  AbandonRental(shop, ui, rental);
  if (unit.Commit()) shop.members.current = rental.member;
}

}  // namespace ct
