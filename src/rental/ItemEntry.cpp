/*
 * Adds one film to the rental from a typed or scanned answer. EnterItem and EnterScannedItem pass
 * the same two checks, RoomForItem and HireDaysTaken, and then hand the answer to TakeItem.
 * TakeItem finishes the rental on an empty or negative answer; otherwise it settles on a film
 * number, refuses films that cannot go out, and calls AddItem. RoomForItem must run first, since
 * it moves nextFreeSlot to the place that AlreadyHeld and AddItem rely on.
 */
#include "rental/ItemEntry.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "core/Calendar.h"
#include "rental/AgeCheck.h"
#include "rental/Charges.h"
#include "rental/FilmChoice.h"
#include "rental/RentalDialog.h"
#include "rental/RentalTransaction.h"
#include "platform/PromptDialog.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/DueDates.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

// Larger answers are dropped without a message.
constexpr std::int32_t kLargestFilmAnswer = 2000000000;
constexpr int kLongestHire = 14;

void Refuse(Ui& ui, std::string_view text, std::string_view caption) {
  ui.Message(text, caption, MessageButtons::Ok, MessageIcon::Warning);
}

// Places before nextFreeSlot hold the member's films, this transaction's included.
bool AlreadyHeld(const RentalTransaction& rental, std::int32_t number) {
  for (int place = 0; place < rental.nextFreeSlot; ++place)
    if (rental.member.onHireFilms[place] == number) return true;
  return false;
}

// The film is out: point the clerk to another copy if there is one.
void ReportOnLoan(Shop& shop, Ui& ui, const RentalTransaction& rental, const FilmRecord& film) {
  bool failed = false;
  const std::optional<FilmRecord> copy = AvailableCopyOf(shop, ui, rental, film, failed);
  // AvailableCopyOf has already shown its own message.
  if (failed) return;
  if (copy)
    Refuse(ui, Format("Alternative: %d, %s", copy->number, std::string(TextOf(copy->title)).c_str()),
           "Rental item is on loan");
  else
    Refuse(ui, "Film is on loan", "Problem");
}

// The Days field gives the period when it holds 1 to 14; anything else keeps
// the last good one.
void ReadHireDays(const DialogModel& dialog, RentalTransaction& rental) {
  const std::int32_t days = ParseDecimal(dialog.Text(rental_dialog::kDays));
  if (days >= 1 && days <= kLongestHire) rental.hireDays = days;
}

// Careful entry: a Days field that does not hold 1 to 14 is refused before
// a film is asked for, and shows the period in use again, selected.
bool HireDaysTaken(const Shop& shop, Ui& ui, const RentalTransaction& rental, DialogModel& dialog) {
  // A day return has no hire period to check. Without careful entry a bad field passes here, and
  // ReadHireDays later keeps the period in use.
  if (!CarefulEntry(shop) || rental.dayReturn) return true;
  const ParsedNumber days = ParseWholeNumber(dialog.Text(rental_dialog::kDays), Signs::None);
  if (days.Valid() && days.value >= 1 && days.value <= kLongestHire) return true;
  Refuse(ui, Format("Please type a number of days from 1 to %d.", kLongestHire), "Problem");
  dialog.SetText(rental_dialog::kDays, Format("%d", rental.hireDays));
  dialog.layout.FocusAtFault(rental_dialog::kDays);
  return false;
}

// Fills the member's free place and the dialog line for a film that has passed the checks. Marks,
// charges and stamps go by the member's place, but itemTexts goes by order of entry.
void AddItem(Shop& shop, RentalTransaction& rental, DialogModel& dialog, const FilmRecord& film) {
  MemberRecord& member = rental.member;
  const int place = rental.nextFreeSlot;
  member.onHireFilms[place] = film.number;
  // Counted before this place is marked, so the 1 stands for the film being added.
  const int n = 1 + rental.EnteredCount();
  ReadHireDays(dialog, rental);
  const float totalBefore = member.transactionTotal;
  // ItemCharge returns the whole new total, so the item's charge is the difference. With two films
  // for 400 pence and two one-day films at 250, the total goes from 2.50 to 4.00 and the second
  // film is charged 1.50. The difference is negative if the offer price is below the total so far.
  member.transactionTotal = ItemCharge(shop, totalBefore, film, n, rental.hireDays, rental.dayReturn);
  rental.itemCharges[place] = member.transactionTotal - totalBefore;
  const std::string hired = TimeStamp(shop);
  SetText(member.onHireOut[place], hired);
  // A day return is due at the very stamp it went out with.
  SetText(member.onHireDue[place], rental.dayReturn ? hired : ComputeDueStamp(shop, rental.hireDays));
  rental.itemMarks[place] = kEnteredMark;
  const std::string text = Format("%d, %s", film.number, std::string(TextOf(film.title)).c_str());
  rental.itemTexts[rental.itemsEntered] = text;
  const int line = rental.itemsShownAtOpen + rental.itemsEntered;
  ShowFilmLine(dialog, line, text);
  if (CarefulEntry(shop))
    ShowFilmHire(dialog, line, FilmLineKind::ThisRental, rental.dayReturn ? "same day" : Format("%d", rental.hireDays),
                 StampDate(member.onHireDue[place]));
  const std::string total = Format("%.2f", static_cast<double>(member.transactionTotal));
  dialog.SetText(rental_dialog::kTotal, total);
  rental.computedTotalText = total;
  // Raised last, because itemTexts and the line number above use the old count as this item's
  // index.
  ++rental.itemsEntered;
}

// A member holds at most ten films, those of earlier transactions included.
bool RoomForItem(Ui& ui, RentalTransaction& rental) {
  // nextFreeSlot only moves forward past filled places, so the place just used by AddItem is
  // skipped on the next call.
  const MemberRecord& member = rental.member;
  while (rental.nextFreeSlot < kHirePlaces && member.onHireFilms[rental.nextFreeSlot] != 0) ++rental.nextFreeSlot;
  if (rental.nextFreeSlot < kHirePlaces) return true;
  ui.Message("TOTAL REACHED", "LIMIT OF 10 FILMS", MessageButtons::OkCancel, MessageIcon::Warning);
  return false;
}

// The item the answer names: a number, the first letters of a title, or
// nothing (or a negative number), which finishes the rental.
void TakeItem(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog, const std::string& answer) {
  const MemberRecord& member = rental.member;
  std::int32_t number = ParseDecimal(answer);
  // An oversized number neither finishes the rental nor starts a search; the dialog simply goes on
  // waiting.
  if (number > kLargestFilmAnswer) return;
  if (answer.empty() || number < 0) {
    // TotalMayFinish can refuse, and the dialog then stays open with closeMode unchanged.
    if (!TotalMayFinish(shop, ui, rental, dialog)) return;
    rental.closeMode = CloseMode::Finished;
    RequestRentalDialogClose(rental, dialog);
    return;
  }
  // An answer that parses as 0 is taken as title letters, and the film chosen goes through the
  // same checks as a typed number.
  if (number == 0) {
    const std::optional<std::int32_t> chosen = ChooseFilmByTitle(shop, ui, rental, answer);
    if (!chosen) return;
    number = *chosen;
  }

  if (!FindEntry(shop.films.index, number).found) {
    Refuse(ui, Format("Film %d does not exist", number), "Problem");
    return;
  }
  // A film in the basket still looks free on disk, so it has to be caught here, before the record
  // is read.
  if (AlreadyHeld(rental, number) || EnteredInThisRental(rental, number)) {
    Refuse(ui, "Rental item is on loan", "Problem");
    return;
  }
  FilmRecord film;
  if (ReadFilm(shop, ui, number, film) != RecordRead::Done) return;
  if (film.onHireTo != 0) {
    ReportOnLoan(shop, ui, rental, film);
    return;
  }
  // Last of the checks, so it runs only for a film that is free to go.
  if (!PassesAgeCheck(shop, ui, member, film)) return;
  AddItem(shop, rental, dialog, film);
}

}  // namespace

void EnterItem(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog) {
  if (!RoomForItem(ui, rental) || !HireDaysTaken(shop, ui, rental, dialog)) return;
  // Cancelling the prompt does nothing, whereas OK on an empty field asks to finish the rental.
  const std::optional<std::string> answer = PromptDialog(ui, "Film number:", "");
  if (answer) TakeItem(shop, ui, rental, dialog, *answer);
}

void EnterScannedItem(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog, std::string_view digits) {
  if (RoomForItem(ui, rental) && HireDaysTaken(shop, ui, rental, dialog))
    TakeItem(shop, ui, rental, dialog, std::string(digits));
}

}  // namespace ct
