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
#include "platform/PromptDialog.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/DueDates.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

constexpr std::int32_t kLargestFilmAnswer = 2000000000;
constexpr int kLongestHire = 14;

void Refuse(Ui& ui, std::string_view text, std::string_view caption) {
  ui.Message(text, caption, MessageButtons::Ok, MessageIcon::Warning);
}

// Places before nextFreeSlot hold the member's films, this transaction's included.
bool AlreadyHeld(const MemberRecord& member, const RentalState& state, std::int32_t number) {
  for (int place = 0; place < state.nextFreeSlot; ++place)
    if (member.onHireFilms[place] == number) return true;
  return false;
}

// The film is out: point the clerk to another copy if there is one.
void ReportOnLoan(Shop& shop, Ui& ui, const FilmRecord& film) {
  bool failed = false;
  const std::optional<FilmRecord> copy = AvailableCopyOf(shop, ui, film, failed);
  if (failed) return;
  if (copy)
    Refuse(ui, Format("Alternative: %d, %s", copy->number, std::string(TextOf(copy->title)).c_str()),
           "Rental item is on loan");
  else
    Refuse(ui, "Film is on loan", "Problem");
}

// The Days field gives the period when it holds 1 to 14; anything else keeps
// the last good one.
void ReadHireDays(const DialogModel& dialog, RentalState& state) {
  const std::int32_t days = ParseDecimal(dialog.Text(rental_dialog::kDays));
  if (days >= 1 && days <= kLongestHire) state.hireDays = days;
}

void AddItem(Shop& shop, DialogModel& dialog, const FilmRecord& film) {
  MemberRecord& member = shop.members.current;
  RentalState& state = shop.rental;
  const int place = state.nextFreeSlot;
  member.onHireFilms[place] = film.number;
  const int n = 1 + state.EnteredCount();
  ReadHireDays(dialog, state);
  const float totalBefore = member.transactionTotal;
  ItemCharge(shop, film, n, state.hireDays, state.dayReturn);
  state.itemCharges[place] = member.transactionTotal - totalBefore;
  const std::string hired = TimeStamp(shop);
  SetText(member.onHireOut[place], hired);
  SetText(member.onHireDue[place], state.dayReturn ? hired : ComputeDueStamp(shop, state.hireDays));
  state.itemMarks[place] = kEnteredMark;
  const std::string text = Format("%d, %s", film.number, std::string(TextOf(film.title)).c_str());
  state.itemTexts[state.itemsEntered] = text;
  ShowFilmLine(dialog, state.itemsShownAtOpen + state.itemsEntered, text);
  const std::string total = Format("%.2f", static_cast<double>(member.transactionTotal));
  dialog.SetText(rental_dialog::kTotal, total);
  state.computedTotalText = total;
  ++state.itemsEntered;
}

// A member holds at most ten films, those of earlier transactions included.
bool RoomForItem(Shop& shop, Ui& ui) {
  MemberRecord& member = shop.members.current;
  RentalState& state = shop.rental;
  while (state.nextFreeSlot < kHirePlaces && member.onHireFilms[state.nextFreeSlot] != 0) ++state.nextFreeSlot;
  if (state.nextFreeSlot < kHirePlaces) return true;
  ui.Message("TOTAL REACHED", "LIMIT OF 10 FILMS", MessageButtons::OkCancel, MessageIcon::Warning);
  return false;
}

// The item the answer names: a number, the first letters of a title, or
// nothing (or a negative number), which finishes the rental.
void TakeItem(Shop& shop, Ui& ui, DialogModel& dialog, const std::string& answer) {
  MemberRecord& member = shop.members.current;
  RentalState& state = shop.rental;
  std::int32_t number = ParseDecimal(answer);
  if (number > kLargestFilmAnswer) return;
  if (answer.empty() || number < 0) {
    state.closeMode = CloseMode::Finished;
    RequestRentalDialogClose(shop, dialog);
    return;
  }
  if (number == 0) {
    const std::optional<std::int32_t> chosen = ChooseFilmByTitle(shop, ui, answer);
    if (!chosen) return;
    number = *chosen;
  }

  if (!FindEntry(shop.films.index, number).found) {
    Refuse(ui, Format("Film %d does not exist", number), "Problem");
    return;
  }
  if (AlreadyHeld(member, state, number) || EnteredInThisRental(shop, number)) {
    Refuse(ui, "Rental item is on loan", "Problem");
    return;
  }
  if (FindFilm(shop, ui, number, false) == 0) return;
  const FilmRecord& film = shop.films.current;
  if (film.onHireTo != 0) {
    ReportOnLoan(shop, ui, film);
    return;
  }
  if (!PassesAgeCheck(shop, ui, film)) return;
  AddItem(shop, dialog, film);
}

}  // namespace

void EnterItem(Shop& shop, Ui& ui, DialogModel& dialog) {
  if (!RoomForItem(shop, ui)) return;
  const std::optional<std::string> answer = PromptDialog(ui, "Film number:", "");
  if (answer) TakeItem(shop, ui, dialog, *answer);
}

void EnterScannedItem(Shop& shop, Ui& ui, DialogModel& dialog, std::string_view digits) {
  if (RoomForItem(shop, ui)) TakeItem(shop, ui, dialog, std::string(digits));
}

}  // namespace ct
