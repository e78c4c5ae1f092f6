/*
 * Ends a rental, either by carrying it through or by dropping its items. Both ways work on
 * shop.members.current, shop.rental and shop.config, and write through the ChangeUnit the caller
 * opened, so the changes reach the files together at Commit. CompleteRental settles the money,
 * writes the member, sends the films out, logs the rental and saves the config block, in an order
 * where later steps use figures set by earlier ones. AbandonRental keeps and logs only what
 * happened before the items, such as a debt paid.
 */
#include "rental/RentalCompletion.h"

#include <string>

#include "core/Conversions.h"
#include "core/FileIo.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "core/Stamps.h"
#include "platform/Ui.h"
#include "rental/FilmHire.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

double Pounds(float amount) { return static_cast<double>(amount); }

std::string Text(std::string_view text) { return std::string(text); }

// Tries the film file for reading and writing before any film is changed; the opened file is not
// kept.
bool FilmFileOpens(const Shop& shop) {
  return OpenFile(shop.File(RecordKind<FilmRecord>::kFileName), OpenMode::ReadWrite).status.Ok();
}

// The total the clerk settled on: the one computed, one typed over it, or the
// one the amendment set. Takes the money and makes the member's total cover
// the films already out as well.
void SettleTotal(Shop& shop) {
  RentalState& state = shop.rental;
  float& total = shop.members.current.transactionTotal;
  // With Settled, the total and the takings are left as they stand and only the reason is filled
  // in.
  if (state.closeMode != CloseMode::Settled) {
    if (state.totalFieldText != state.computedTotalText) {
      total = ParseAmount(state.totalFieldText);
      state.reasonText = "Total amended on main dialog";
    }
    // The takings get this transaction's cost before the earlier total is added: with 4.00 from
    // before and 2.50 now, they rise by 2.50 and the member's total becomes 6.50.
    shop.config.takingsToday += total;
    total += state.previousTotal;
  } else if (state.amendChoiceMade) {
    state.reasonText = state.amendReason;
  }
}

std::string ItemLine(const MemberRecord& member, int place, const FilmRecord& film) {
  // The time is taken from characters 0, 1, 3 and 4 of the stamp, with a colon put in place of
  // character 2.
  const StampText& out = member.onHireOut[place];
  return Format("\r\n%-6d  %c%c:%c%c  %-8s %-16s", film.number, out[0], out[1], out[3], out[4],
                Text(StampDate(out)).c_str(), Text(TextOf(film.title)).c_str());
}

// The films of the transaction go out, each written once; gives their log lines.
std::string HireFilms(Shop& shop, Ui& ui) {
  const MemberRecord& member = shop.members.current;
  std::string lines;
  for (int place = 0; place < kHirePlaces; ++place) {
    if (shop.rental.itemMarks[place] != kEnteredMark) continue;
    if (FindFilm(shop, ui, member.onHireFilms[place], false) == 0) continue;
    // This is the shared current film, so RecordFilmHire's changes are in place when WriteFilm is
    // called; no other film may be found in between.
    FilmRecord& film = shop.films.current;
    RecordFilmHire(film, shop.config, member, place, shop.rental.dayReturn);
    WriteFilm(shop, ui);
    lines += ItemLine(member, place, film);
  }
  return lines;
}

std::string MoneyLines(const Shop& shop) {
  const MemberRecord& member = shop.members.current;
  const RentalState& state = shop.rental;
  std::string lines;
  if (state.owedBefore != 0 || member.owed != 0)
    lines += Format("\r\nOwed before: %.2f, After: %.2f", Pounds(state.owedBefore), Pounds(member.owed));
  if (state.owedBefore != 0) lines += Format("\r\n%s Paid: %.2f", state.paidText.c_str(), Pounds(state.paidAmount));
  // A reason that begins with a space is left out of the entry.
  if (state.reasonText.empty() || state.reasonText[0] != ' ')
    lines += Format("\r\nReason: %s", state.reasonText.c_str());
  // The member's total covers earlier rentals too, so this one's cost is the difference: 6.50 with
  // 4.00 from before gives 2.50.
  const float total = member.transactionTotal;
  if (state.previousTotal > 0)
    lines += Format("\r\nPrevious rental(s): %.2f, Transaction cost: %.2f", Pounds(state.previousTotal),
                    Pounds(total - state.previousTotal));
  else if (state.previousTotal == 0)
    lines += Format("\r\nTransaction cost: %.2f", Pounds(total));
  lines += Format("    Today's takings: %.2f\r\n", Pounds(shop.config.takingsToday));
  return lines;
}

void ReportInPane(Shop& shop) {
  const MemberRecord& member = shop.members.current;
  const RentalState& state = shop.rental;
  // Brings shop.lastReading up to date for the hour and minute shown below.
  TimeStamp(shop);
  shop.pane.AppendLine(Format("%d:%02d Rental by member %d, cost: %.2f", shop.lastReading.hour,
                              shop.lastReading.minute, member.number,
                              Pounds(member.transactionTotal - state.previousTotal)));
  for (int i = 0; i < state.itemsEntered; ++i) shop.pane.AppendLine(Format("Film: %s", state.itemTexts[i].c_str()));
  shop.pane.AppendLine("  ");
}

}  // namespace

void CompleteRental(Shop& shop, Ui& ui, ChangeUnit& unit) {
  MemberRecord& member = shop.members.current;
  // The count, the total and the stamp must all be in the member before WriteMember below.
  member.totalHired += shop.rental.EnteredCount();
  SettleTotal(shop);
  SetText(member.lastUsed, TimeStamp(shop));
  member.transactionOpen = 2;
  WriteMember(shop, ui);
  // RunRental noted the number before this step, so the receipt shows the one this rental had.
  ++shop.config.transactionNumber;

  // The member is not written alone: the rental goes no further, and none of it stands.
  if (!FilmFileOpens(shop)) {
    ui.Message(RecordKind<FilmRecord>::kNotPresent, "Fatal error");
    return;
  }
  // Built before HireFilms raises rentalsToday, so it names the first film of this rental: after 7
  // hires today it says 8, and three films then bring the count to 10.
  std::string entry = LogEntryPrefix(shop) + Format("  Member: %d %s      Rental: %d", member.number,
                                                    Text(TextOf(member.surname)).c_str(),
                                                    shop.config.rentalsToday + 1);
  entry += HireFilms(shop, ui);
  entry += MoneyLines(shop);
  // A log that cannot be written loses the entry, not the rental.
  AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  // Saved after HireFilms and SettleTotal, since the hire counts, recent rentals and takings they
  // change are all in this block.
  SaveConfigBlock(shop, ui);
  // The pane reports the rental only once the files have taken it.
  if (unit.Commit()) ReportInPane(shop);
}

// RunRental has put the member back as it was before the dialog, so the items are gone by now. A
// debt settled or a card reactivated earlier remains, and the commit at the end keeps it.
void AbandonRental(Shop& shop, Ui& ui, ChangeUnit& unit) {
  const MemberRecord& member = shop.members.current;
  const RentalState& state = shop.rental;
  const std::string prefix = LogEntryPrefix(shop);
  std::string entry;
  // With no debt or credit before or after, the entry is just a line break.
  if (state.owedBefore != 0 || member.owed != 0)
    entry += prefix + Format("  Member: %d, %s Owed before: %.2f, After: %.2f", member.number,
                             Text(TextOf(member.surname)).c_str(), Pounds(state.owedBefore), Pounds(member.owed));
  if (state.owedBefore != 0)
    entry += Format("\r\n%s %s Paid: %.2f", "Aborted, ", state.paidText.c_str(), Pounds(state.paidAmount));
  entry += "\r\n";
  AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  // The takings may hold a debt paid before the dialog opened.
  SaveConfigBlock(shop, ui);
  unit.Commit();
}

}  // namespace ct
