#include "returns/Returns.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "rental/Receipt.h"
#include "returns/OverdueCharge.h"
#include "returns/ReturnMemberText.h"
#include "returns/ReturnHistory.h"
#include "returns/ReturnRows.h"
#include "returns/ReturnUndo.h"
#include "returns/SettleOverdue.h"
#include "returns/SettlementValues.h"
#include "shop/CarefulEntry.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/DueDates.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

// One return at the counter: the member as the return changes it, the films
// shown and ticked with their charges, and the records before and after for
// the undo. The store and the shop's current member take it only when it
// stands.
struct ReturnTransaction {
  MemberRecord member;
  ReturnRows rows;
  OverdueRows overdue;
  ReturnUndoState undo;
  std::vector<std::string> returned;  // the item texts of the films taken back
  ClockReading lastReading{};         // the latest the return took: the time the pane shows
  float owedBefore = 0;
  float takingsBefore = 0;
  std::array<int, kReturnRows> daysLate{};  // the late films' days by row, for the receipt
};

// The figures before the films come back, once the clerk has chosen them.
ReturnTransaction BeginReturn(const Shop& shop, const MemberRecord& member, const ReturnRows& rows) {
  ReturnTransaction back{member, rows, {}, BeginReturnUndo(shop), {}, {}, member.owed, shop.config.takingsToday};
  back.undo.memberBefore = member;
  return back;
}

// `paid`: the line careful entry adds when the return took money (or paid
// out a credit), empty for none.
void ShowReturned(MessagePane& pane, const std::vector<std::string>& itemTexts, std::int32_t member,
                  const ClockReading& at, const std::string& paid = "") {
  for (const std::string& item : itemTexts) pane.AppendLine("Film: " + item);
  pane.AppendLine(Format("returned at %d:%02d by member %d", at.hour, at.minute, member));
  if (!paid.empty()) pane.AppendLine(paid);
  pane.AppendLine("  ");
}

// "Paid: 10.00" for the money the return moved, when careful entry shows it.
std::string PaidLine(const Shop& shop, const ReturnTransaction& back) {
  const double pence = SettlePence(shop.config.takingsToday - back.takingsBefore);
  if (pence == 0 || !CarefulEntry(shop)) return "";
  return Format("Paid: %.2f", pence / 100);
}

// A film whose member record cannot take it back (no such member, or a member
// whose places do not hold it) is freed on its own, so the shop can hire it
// out again: no charge, no member touched.
void ReturnFilmAlone(Shop& shop, Ui& ui, const std::string& message) {
  FilmRecord film = shop.films.current;
  const std::int32_t member = film.onHireTo;
  const std::string item = Format("%d, %s", film.number, std::string(TextOf(film.title)).c_str());
  FreeFilm(film);
  if (!StoreFilm(shop, ui, film)) return;
  shop.films.current = film;
  ForgetReturnUndo(shop);
  NoteShopReturn(shop.config, film.number);
  const ClockReading at = ReadClock(shop);
  ui.Message(message, "Return", MessageButtons::Ok, MessageIcon::Warning);
  ShowReturned(shop.pane, {item}, member, at);
}

// The member who has the film asked for, made the current member by the
// lookup; nothing when the return ends here, a film freed on its own included.
std::optional<std::int32_t> FindReturnedFilm(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer = PromptDialog(ui, "Return item number:", "");
  if (!answer) return std::nullopt;
  const std::int32_t asked = ParseDecimal(*answer);
  if (asked < 1 || FindFilm(shop, ui, asked, false) == 0) return std::nullopt;
  const std::int32_t holder = shop.films.current.onHireTo;
  if (holder == 0) {
    ui.Message(Format("Film %d is not on loan", asked), "Problem", MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
  }
  if (!FindEntry(shop.members.index, holder).found) {
    ReturnFilmAlone(shop, ui,
                    Format("Film %d was on loan to member %d, who is not on file. "
                           "The film is back in the shop, with no charge.",
                           asked, holder));
    return std::nullopt;
  }
  if (FindMember(shop, ui, holder, false) == 0) return std::nullopt;
  if (!HoldsFilm(shop.members.current, asked)) {
    ReturnFilmAlone(shop, ui,
                    Format("Film %d was on loan to member %d, whose record does not hold it. "
                           "The film is back in the shop, with no charge.",
                           asked, holder));
    return std::nullopt;
  }
  return asked;
}

// The film on hire to the member goes back into the shop, charged for its
// overdue days; false when it could not be written.
bool FreeReturnedFilm(Shop& shop, Ui& ui, ReturnTransaction& back, int row, FilmRecord& film) {
  const FilmRecord before = film;
  const int days = OverdueDays(shop, TextOf(film.returnDate));
  const float charge = days > 0 ? OverdueCharge(shop.config, film, days) : 0.0f;
  if (days > 0) film.totalRevenue += charge;
  FreeFilm(film);
  if (!StoreFilm(shop, ui, film)) return false;
  back.undo.filmsBefore.push_back(before);
  back.undo.filmsAfter.push_back(film);
  if (days > 0) {
    back.daysLate[row] = days;
    back.overdue.overdueTotal += charge;
    back.overdue.itemTexts[row] = Format("%d, %s", film.number, std::string(TextOf(film.title)).c_str());
    back.overdue.chargeTexts[row] = Format("%.2f", static_cast<double>(charge));
  }
  return true;
}

enum class RowBack { Taken, Stopped, FileMissing };

// Takes one ticked row back. A film that is not on file, or is no longer on
// hire to this member, only leaves the member's place. Stopped when the film
// could not be read or written (its message shown): the return takes no more.
// The first read opens film.dat; FileMissing when it is not there.
RowBack TakeBackRow(Shop& shop, Ui& ui, ReturnTransaction& back, int row) {
  const std::int32_t number = back.rows[row].filmNumber;
  FilmRecord film;
  switch (ReadFilm(shop, ui, number, film)) {
    case RecordRead::FileMissing: return RowBack::FileMissing;
    case RecordRead::Unreadable: return RowBack::Stopped;
    case RecordRead::NotOnFile: break;
    case RecordRead::Done:
      if (film.onHireTo == back.member.number && !FreeReturnedFilm(shop, ui, back, row, film)) return RowBack::Stopped;
      break;
  }
  back.lastReading = ReadClock(shop);
  NoteMemberReturn(back.member, number, TimeStampText(back.lastReading));
  NoteShopReturn(shop.config, number);
  return RowBack::Taken;
}

// False when film.dat is not there: then nothing of the return may stand.
bool TakeBackFilms(Shop& shop, Ui& ui, ReturnTransaction& back) {
  for (int row = 0; row < kReturnRows; ++row) {
    if (!back.rows[row].ticked) continue;
    const RowBack taken = TakeBackRow(shop, ui, back, row);
    if (taken == RowBack::FileMissing) return false;
    if (taken == RowBack::Stopped) break;
    back.returned.push_back(back.rows[row].itemText);
  }
  return true;
}

Receipt ReturnReceipt(const Shop& shop, const ReturnTransaction& back) {
  Receipt receipt;
  receipt.heading = "Return";
  receipt.member = Format("%d %s", back.member.number, ReturnMemberName(back.member).c_str());
  for (int row = 0; row < kReturnRows; ++row) {
    if (!back.rows[row].ticked) continue;
    const int days = back.daysLate[row];
    if (days == 0) {
      receipt.items.push_back({back.rows[row].itemText, "returned", 0.0f});
      continue;
    }
    receipt.items.push_back({back.rows[row].itemText, Format(days == 1 ? "%d day late" : "%d days late", days),
                             ParseAmount(back.overdue.chargeTexts[row])});
  }
  receipt.owedBefore = back.owedBefore;
  receipt.total = back.overdue.overdueTotal;
  receipt.paid = shop.config.takingsToday - back.takingsBefore;
  receipt.owed = back.member.owed;
  return receipt;
}

}  // namespace

void RunReturn(Shop& shop, Ui& ui) {
  const std::optional<std::int32_t> asked = FindReturnedFilm(shop, ui);
  if (!asked) return;
  const MemberRecord& found = shop.members.current;
  ReturnRows rows = BuildReturnRows(shop, ui, found, *asked);
  if (!ChooseReturnedFilms(ui, found, rows)) return;

  ReturnTransaction back = BeginReturn(shop, found, rows);
  // The films, the settlement and the member reach the files together.
  ChangeUnit unit(shop, ui);
  if (!TakeBackFilms(shop, ui, back)) return;
  MemberRecord& member = back.member;
  if (back.overdue.overdueTotal != 0 || member.owed > 0) {
    back.lastReading = ReadClock(shop);
    SettleOverdue(shop, ui, member, back.overdue, back.lastReading);
  }
  // The transaction total stays as the last rental left it.
  if (!HoldsAnyFilm(member)) member.transactionOpen = 0;
  StoreMember(shop, ui, member);
  if (!unit.Commit()) return;
  shop.members.current = member;
  back.undo.memberAfter = member;
  KeepReturnUndo(shop, back.undo);
  const std::string paid = PaidLine(shop, back);
  if (!back.returned.empty()) {
    ShowReturned(shop.pane, back.returned, member.number, back.lastReading, paid);
  } else if (!paid.empty()) {
    // No film came back, but a debt was paid.
    shop.pane.AppendLine(Format("%s by member %d", paid.c_str(), member.number));
    shop.pane.AppendLine("  ");
  }
  if (shop.config.takingsToday > back.takingsBefore) OfferReceipt(shop, ui, ReturnReceipt(shop, back));
}

}  // namespace ct
