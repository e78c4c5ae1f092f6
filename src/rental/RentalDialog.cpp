/*
 * Builds the RENTAL dialog from the shop and one RentalTransaction, then runs it until a button or
 * an entry handler closes it. RentalDialog creates the controls first, then fills in the films
 * already out, clears the running total, adds the buttons and declares the layout over the
 * finished controls. The handlers work on the transaction through references, so the shop and the
 * transaction must outlive the dialog. Closing through CloseWith copies the Total field into the
 * transaction, where the completion code compares it with the computed total. The result code and
 * closeMode together tell RunRental whether to complete or abandon.
 */
#include "rental/RentalDialog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/FilmReads.h"
#include "core/Stamps.h"
#include "members/MemberPicture.h"
#include "platform/CarefulNumbers.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "rental/ItemEntry.h"
#include "rental/RentalTransaction.h"
#include "rental/TotalAmendment.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using namespace rental_dialog;

// A member who has never hired holds the word NEW where others hold a time stamp, so it is tested
// before a date is cut out of the field.
std::string LastHired(const MemberRecord& member) {
  if (TextOf(member.lastUsed) == "NEW") return "NEW";
  return std::string(StampDate(member.lastUsed));
}

void AddMemberControls(const Shop& shop, const RentalTransaction& rental, DialogModel& dialog) {
  const MemberRecord& m = rental.member;
  const std::string_view birth = TextOf(m.dateOfBirth);
  dialog.AddText(1208, "Transaction", Format("%d", shop.config.transactionNumber), kNumberChars).Digits();
  // The number this rental gets if it is completed; CompleteRental logs the same sum.
  dialog.AddText(1209, "Rental number", Format("%d", shop.config.rentalsToday + 1), kNumberChars).Digits();
  dialog.AddText(1210, "Rental type", rental.dayReturn ? "Day return" : "Normal", 10);
  dialog.AddField(kDays, "Days", rental.dayReturn ? "" : Format("%d", shop.config.defaultRentalDays), kDaysChars,
                  false);
  dialog.AddText(1212, "Member", Format("%d", m.number), kNumberChars).Digits();
  // Text that does not begin with a digit is not taken as a date, and the field is left blank.
  dialog.AddText(1213, "Date of birth",
                 !birth.empty() && birth[0] >= '0' && birth[0] <= '9' ? std::string(birth) : std::string(),
                 CharsOf(m.dateOfBirth));
  // The 2 extra characters are the spaces between title, initial and surname.
  dialog.AddText(1214, "Name",
                 Format("%s %s %s", std::string(TextOf(m.title)).c_str(), std::string(TextOf(m.initial)).c_str(),
                        std::string(TextOf(m.surname)).c_str()),
                 CharsOf(m.title) + CharsOf(m.initial) + CharsOf(m.surname) + 2);
  dialog.AddText(1215, "Road", std::string(TextOf(m.road)), CharsOf(m.road));
  dialog.AddText(1216, "Comment", std::string(TextOf(m.comment)), CharsOf(m.comment));
  dialog.AddText(1217, "Owed", Format("%.2f", static_cast<double>(m.owed)), kMoneyChars).Digits();
  dialog.AddText(1218, "Last hired", LastHired(m), kDateChars);
  dialog.AddText(1299, "Family 1", std::string(TextOf(m.family1)), CharsOf(m.family1));
  dialog.AddText(1400, "Family 2", std::string(TextOf(m.family2)), CharsOf(m.family2));
  dialog.AddText(1402, "Pin", std::string(TextOf(m.pin)), CharsOf(m.pin));
  dialog.AddText(1219, "On hire", {}, kOnHireChars);
  dialog.AddField(kTotal, "Total", {}, kTotalChars, false);
  for (int line = 0; line < kHirePlaces; ++line) {
    // Room for a film number, the comma and space, and a full title, as in "12, ALIEN WORLDS".
    dialog.AddText(kFirstFilmLine + line, Format("%d", line + 1), {}, kNumberChars + 2 + CharsOf(FilmRecord{}.title));
    if (!CarefulEntry(shop)) continue;
    // Shown once the line holds a film.
    dialog.AddText(kFirstDaysCell + line, "Days", {}, kHireDaysChars).visible = false;
    dialog.AddText(kFirstDueCell + line, "Due back", {}, kDateChars).Digits().visible = false;
  }
}

// The member and the picture above; the ten places, one row each, beside the
// transaction's own figures.
void DeclareLayout(const Shop& shop, DialogModel& dialog) {
  const bool careful = CarefulEntry(shop);
  DialogLayout& layout = dialog.layout;
  layout.Rows({}, {kMemberPictureFrame});
  // Under careful entry the films' days and due dates take the room the
  // transaction's figures leave, the films on hire going with the member.
  std::vector<int> member = {1212, 1214, 1215, 1216, 1299, 1400};
  std::vector<int> transaction = {1208, 1209, 1210, 1219, kDays, kTotal};
  if (careful) {
    member.push_back(1219);
    // Control 1219 moves to the member's group, so it must leave this one or it would be placed
    // twice.
    std::erase(transaction, 1219);
  }
  layout.Rows("Member", member).Beside();
  layout.Rows("Account", {1213, 1402, 1217, 1218}).Beside();
  std::vector<std::vector<int>> places;
  for (int line = 0; line < kHirePlaces; ++line) {
    places.push_back({kFirstFilmLine + line});
    if (careful) places.back().insert(places.back().end(), {kFirstDaysCell + line, kFirstDueCell + line});
  }
  // There is one heading more than there are cells in a row, because "Place" stands over the row
  // labels 1 to 10.
  const std::vector<std::string> headings =
      careful ? std::vector<std::string>{"Place", "Film", "Days", "Due back"} : std::vector<std::string>{"Place", "Film"};
  layout.Table("Films", headings, places).rowLabels = true;
  layout.Rows("Transaction", transaction).Beside();
  layout.focus = kDays;
}

// The films the member already has, when a transaction is open: they fill the
// first film lines, and the places after them take the new items.
void ShowFilmsOnHire(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog) {
  // Works on the transaction's own copy of the member. With no transaction open, leftover film
  // numbers are cleared so that all ten places are free, and previousTotal keeps its 0.
  MemberRecord& m = rental.member;
  if (m.transactionOpen == 0) {
    for (std::int32_t& film : m.onHireFilms) film = 0;
    rental.nextFreeSlot = 0;
    return;
  }
  std::vector<std::int32_t> numbers;
  std::vector<int> places;
  for (int place = 0; place < kHirePlaces; ++place) {
    if (m.onHireFilms[place] == 0) continue;
    numbers.push_back(m.onHireFilms[place]);
    places.push_back(place);
  }
  rental.itemsShownAtOpen = static_cast<int>(numbers.size());
  // Must be saved before RentalDialog sets the member's total to 0; SettleTotal adds it back.
  rental.previousTotal = m.transactionTotal;
  rental.nextFreeSlot = 0;
  while (rental.nextFreeSlot < kHirePlaces && m.onHireFilms[rental.nextFreeSlot] != 0) ++rental.nextFreeSlot;
  dialog.SetText(1219, Format("%d item(s) for %.2f", rental.itemsShownAtOpen, static_cast<double>(m.transactionTotal)));

  // A film no longer in the index is shown by its number alone.
  std::vector<std::int32_t> slots;
  std::vector<std::size_t> lineOfSlot;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (const std::optional<std::int32_t> slot = FilmSlot(shop, numbers[i])) {
      slots.push_back(*slot);
      lineOfSlot.push_back(i);
    }
  }
  const std::optional<std::vector<FilmRecord>> films = ReadFilms(shop, ui, slots);
  if (!films) return;  // the lines stay empty
  std::vector<std::string> titles(numbers.size());
  for (std::size_t k = 0; k < films->size(); ++k) titles[lineOfSlot[k]] = std::string(TextOf((*films)[k].title));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int line = static_cast<int>(i);
    ShowFilmLine(dialog, line, Format("%d, %s", numbers[i], titles[i].c_str()));
    if (CarefulEntry(shop))
      ShowFilmHire(dialog, line, FilmLineKind::OnHireBefore, {}, StampDate(m.onHireDue[places[i]]));
  }
}

// The field is cut to the same length as in TotalMayFinish, so both comparisons with the computed
// total see the same text.
void CloseWith(RentalTransaction& rental, DialogModel& dialog, int id) {
  rental.totalFieldText = std::string(dialog.Text(kTotal).substr(0, kTotalChars));
  dialog.Close(id);
}

}  // namespace

// The caller's closeMode decides the outcome: left at Open, RunRental treats this close as a plain
// Cancel.
void RequestRentalDialogClose(RentalTransaction& rental, DialogModel& dialog) {
  CloseWith(rental, dialog, DialogModel::kCancel);
}

void ShowFilmLine(DialogModel& dialog, int line, std::string_view text) {
  if (line >= 0 && line < kHirePlaces) dialog.SetText(kFirstFilmLine + line, text);
}

void ShowFilmHire(DialogModel& dialog, int line, FilmLineKind kind, std::string_view days, std::string_view dueDate) {
  if (line < 0 || line >= kHirePlaces) return;
  const bool before = kind == FilmLineKind::OnHireBefore;
  dialog.SetText(kFirstDaysCell + line, before ? std::string_view("on hire") : days);
  dialog.SetText(kFirstDueCell + line, dueDate);
  for (int id : {kFirstFilmLine + line, kFirstDaysCell + line, kFirstDueCell + line}) {
    if (DialogControl* cell = dialog.Find(id)) {
      cell->visible = true;
      cell->enabled = !before;
    }
  }
}

bool TotalMayFinish(const Shop& shop, Ui& ui, const RentalTransaction& rental, DialogModel& dialog) {
  // An untouched total needs no check. Before any item is entered both texts are empty, so Finish
  // passes here and RunRental reports that nothing was selected.
  if (dialog.Text(kTotal).substr(0, kTotalChars) == rental.computedTotalText) return true;
  // A total typed over the computed one is what the member pays: never below 0.
  return FieldsHoldNumbers(dialog, ui, EntryRulesOf(shop), {{kTotal, NumberKind::Amount, Signs::None}});
}

DialogModel RentalDialog(Shop& shop, Ui& ui, RentalTransaction& rental) {
  DialogModel dialog;
  dialog.resourceId = kResource;
  dialog.caption = "RENTAL";
  dialog.takesMoney = CarefulEntry(shop);
  ShowMemberPicture(shop, dialog);  // the member found is the current one
  AddMemberControls(shop, rental, dialog);
  ShowFilmsOnHire(shop, ui, rental, dialog);
  // A day return leaves hireDays alone; it starts at 1.
  if (!rental.dayReturn) rental.hireDays = shop.config.defaultRentalDays;
  // From here the total counts this transaction only. With 3.00 from earlier films and 2.50
  // settled now, the member ends with 5.50, and the receipt shows 5.50 - 3.00 = 2.50.
  rental.member.transactionTotal = 0;

  // Handlers use the dialog they are given, not the local one, which is returned to the caller.
  dialog.AddButton(kItem, "ITEM", false,
                   [&shop, &rental](DialogModel& d, Ui& u) { EnterItem(shop, u, rental, d); });
  dialog.scanned = [&shop, &rental](DialogModel& d, Ui& u, std::string_view digits) {
    EnterScannedItem(shop, u, rental, d, digits);
  };
  // Finish is the default button, so Enter finishes too.
  dialog.AddButton(kFinish, "Finish", true, [&shop, &rental](DialogModel& d, Ui& u) {
    // The check comes before closeMode changes. Otherwise a refused Finish followed by Cancel
    // would still be completed, since RunRental accepts any mode but Open.
    if (!TotalMayFinish(shop, u, rental, d)) return;
    rental.closeMode = CloseMode::Finished;
    CloseWith(rental, d, kOk);
  });
  dialog.AddButton(kAmend, "Amend / Owe total", false,
                   [&shop, &rental](DialogModel& d, Ui& u) { AmendTotal(shop, u, rental, d); });
  dialog.AddButton(DialogModel::kCancel, "Cancel", false,
                   [&rental](DialogModel& d, Ui&) { CloseWith(rental, d, DialogModel::kCancel); });
  DeclareLayout(shop, dialog);
  return dialog;
}

bool OpenRentalDialog(Shop& shop, Ui& ui, RentalTransaction& rental) {
  DialogModel dialog = RentalDialog(shop, ui, rental);
  return ui.RunDialog(dialog) == kOk;
}

}  // namespace ct
