/*
 * Takes hired films back, from the operator's film number to the offered receipt. RunReturn finds
 * the film and its holder, lets the clerk tick the member's films, and passes each ticked row to
 * ReturnRowFilm, which frees the film and collects overdue charges for the settlement. Film and
 * member writes happen inside one change unit; the undo state and the receipt follow its commit.
 * The current member record is shared by these steps, so no other member may be loaded in between.
 * A film its holder's record cannot account for goes through ReturnFilmAlone instead.
 */
#include "returns/Returns.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Conversions.h"
#include "core/FileIo.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "records/RecordIndex.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "core/Calendar.h"
#include "rental/Receipt.h"
#include "returns/OverdueCharge.h"
#include "returns/ReturnMemberText.h"
#include "returns/ReturnHistory.h"
#include "returns/ReturnRows.h"
#include "returns/ReturnUndo.h"
#include "returns/SettleOverdue.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/DueDates.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

void ShowReturned(Shop& shop, const std::vector<std::string>& itemTexts, std::int32_t member) {
  for (const std::string& item : itemTexts) shop.pane.AppendLine("Film: " + item);
  shop.pane.AppendLine(Format("returned at %d:%02d by member %d", shop.lastReading.hour, shop.lastReading.minute, member));
  shop.pane.AppendLine("  ");
}

// A film whose member record cannot take it back (no such member, or a member
// whose places do not hold it) is freed on its own, so the shop can hire it
// out again: no charge, no member touched.
void ReturnFilmAlone(Shop& shop, Ui& ui, const std::string& message) {
  FilmRecord& film = shop.films.current;
  // Taken before FreeFilm sets the holder to 0, because the pane still names the member.
  const std::int32_t member = film.onHireTo;
  const std::string item = Format("%d, %s", film.number, std::string(TextOf(film.title)).c_str());
  FreeFilm(film);
  if (!WriteFilm(shop, ui)) return;
  ForgetReturnUndo(shop);
  NoteShopReturn(shop.config, film.number);
  TimeStamp(shop);
  ui.Message(message, "Return", MessageButtons::Ok, MessageIcon::Warning);
  ShowReturned(shop, {item}, member);
}

// Checked before the first film is touched, so a missing file changes nothing.
bool FilmFileOpensForUpdate(const Shop& shop) {
  return OpenFile(shop.File(RecordKind<FilmRecord>::kFileName), OpenMode::ReadWrite).status.Ok();
}

// Takes one ticked row back into the shop; false when film.dat failed (its
// message shown) and the return goes no further. A film that is not on file,
// or is no longer on hire to this member, only leaves the member's place.
bool ReturnRowFilm(Shop& shop, Ui& ui, int row, std::int32_t number, OverdueRows& overdue,
                   ReturnUndoState& undo) {
  MemberRecord& member = shop.members.current;
  if (FindEntry(shop.films.index, number).found) {
    if (FindFilm(shop, ui, number, false) == 0) return false;
    FilmRecord& film = shop.films.current;
    if (film.onHireTo == member.number) {
      // The copy for the undo must come before the revenue and the hire fields change.
      const FilmRecord before = film;
      // The due date has to be read before FreeFilm overwrites it with spaces.
      const int days = OverdueDays(shop, TextOf(film.returnDate));
      // At a band price of 250 pence, 3 days late gives 750 pence, a charge of 7.50.
      const float charge = days > 0 ? OverdueCharge(shop.config, film, days) : 0.0f;
      if (days > 0) film.totalRevenue += charge;
      FreeFilm(film);
      if (!WriteFilm(shop, ui)) return false;
      // Added only once the write has succeeded, and always as a pair, so both lists keep the same
      // films at the same index.
      undo.filmsBefore.push_back(before);
      undo.filmsAfter.push_back(film);
      // The test is on the days and not on the charge: a late film in a band without a price gets
      // the text "0.00", and ReturnReceipt still lists it as late.
      if (days > 0) {
        overdue.overdueTotal += charge;
        overdue.itemTexts[row] = Format("%d, %s", number, std::string(TextOf(film.title)).c_str());
        overdue.chargeTexts[row] = Format("%.2f", static_cast<double>(charge));
      }
    }
  }
  // Also reached when the film was not on file or not on hire to this member, so the place is
  // cleared and the shop's count of returns goes up all the same.
  NoteMemberReturn(member, number, TimeStamp(shop));
  NoteShopReturn(shop.config, number);
  return true;
}

Receipt ReturnReceipt(const Shop& shop, const ReturnRows& rows, const OverdueRows& overdue, float owedBefore,
                      float takingsBefore) {
  const MemberRecord& member = shop.members.current;
  Receipt receipt;
  receipt.heading = "Return";
  receipt.member = Format("%d %s", member.number, ReturnMemberName(member).c_str());
  for (int row = 0; row < kReturnRows; ++row) {
    if (!rows[row].ticked) continue;
    const bool late = !overdue.chargeTexts[row].empty();
    receipt.items.push_back({rows[row].itemText, late ? "returned late" : "returned",
                             late ? ParseAmount(overdue.chargeTexts[row]) : 0.0f});
  }
  receipt.owedBefore = owedBefore;
  receipt.total = overdue.overdueTotal;
  // What was paid is the growth of the day's takings: 20.00 before and 27.50 now means 7.50. This
  // holds only while nothing but this return's settlement moves the takings in between.
  receipt.paid = shop.config.takingsToday - takingsBefore;
  receipt.owed = member.owed;
  return receipt;
}

}  // namespace

void RunReturn(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer = PromptDialog(ui, "Return item number:", "");
  if (!answer) return;
  const std::int32_t asked = ParseDecimal(*answer);
  // A number below 1 or a film that is not found ends the command here.
  if (asked < 1 || FindFilm(shop, ui, asked, false) == 0) return;
  // Copied out, because BuildReturnRows later makes other films current.
  const std::int32_t holder = shop.films.current.onHireTo;
  if (holder == 0) {
    ui.Message(Format("Film %d is not on loan", asked), "Problem", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  if (!FindEntry(shop.members.index, holder).found) {
    ReturnFilmAlone(shop, ui,
                    Format("Film %d was on loan to member %d, who is not on file. "
                           "The film is back in the shop, with no charge.",
                           asked, holder));
    return;
  }
  if (FindMember(shop, ui, holder, false) == 0) return;
  MemberRecord& member = shop.members.current;
  // No other film has been read since the asked one was found, so it is still the current film
  // that ReturnFilmAlone frees.
  if (!HoldsFilm(member, asked)) {
    ReturnFilmAlone(shop, ui,
                    Format("Film %d was on loan to member %d, whose record does not hold it. "
                           "The film is back in the shop, with no charge.",
                           asked, holder));
    return;
  }

  ReturnRows rows = BuildReturnRows(shop, ui, asked);
  if (!ChooseReturnedFilms(shop, ui, rows)) return;
  if (!FilmFileOpensForUpdate(shop)) {
    ui.Message(RecordKind<FilmRecord>::kNotPresent, "Fatal error");
    return;
  }

  // Both figures must be taken before the settlement can change them; the receipt shows the debt
  // before and derives the payment from the takings.
  const float takingsBefore = shop.config.takingsToday;
  const float owedBefore = member.owed;
  // The films, the settlement and the member reach the files together.
  ReturnUndoState undo = BeginReturnUndo(shop);
  // Copied before ReturnRowFilm clears places and stamps the member, since the undo writes this
  // copy back.
  undo.memberBefore = member;
  ChangeUnit unit(shop, ui);
  OverdueRows overdue;
  std::vector<std::string> returned;
  for (int row = 0; row < kReturnRows; ++row) {
    if (!rows[row].ticked) continue;
    if (!ReturnRowFilm(shop, ui, row, rows[row].filmNumber, overdue, undo)) break;
    returned.push_back(rows[row].itemText);
  }
  // An old debt is enough: a member who owes 3.00 and brings everything back in time still gets
  // the settlement.
  if (overdue.overdueTotal != 0 || member.owed > 0) SettleOverdue(shop, ui, overdue);
  // The transaction total stays as the last rental left it.
  if (!HoldsAnyFilm(member)) member.transactionOpen = 0;
  WriteMember(shop, ui);
  if (!unit.Commit()) return;
  // Taken after the settlement and the commit, because the undo later compares the member on file
  // with this copy byte for byte.
  undo.memberAfter = member;
  // After the commit, so a return that does not stand leaves the state of the previous one in
  // place.
  KeepReturnUndo(shop, undo);
  if (!returned.empty()) ShowReturned(shop, returned, member.number);
  // No receipt is offered unless the takings have grown, even if charges were added to what the
  // member owes.
  if (shop.config.takingsToday > takingsBefore)
    OfferReceipt(shop, ui, ReturnReceipt(shop, rows, overdue, owedBefore, takingsBefore));
}

}  // namespace ct
