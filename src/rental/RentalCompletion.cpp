#include "rental/RentalCompletion.h"

#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "records/Settlement.h"
#include "rental/FilmHire.h"
#include "rental/RentalTransaction.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

double Pounds(float amount) { return static_cast<double>(amount); }

std::string Text(std::string_view text) { return std::string(text); }

// The total the clerk settled on: the one computed, one typed over it, or the
// one the amendment set. Takes the money and makes the member's total cover
// the films already out as well.
void SettleTotal(Shop& shop, RentalTransaction& rental) {
  MemberRecord& member = rental.member;
  if (rental.closeMode != CloseMode::Settled) {
    SettlementAmounts amounts{member.transactionTotal};
    if (rental.totalFieldText != rental.computedTotalText) {
      // Careful entry let only an amount through the dialog; it reads the same here.
      amounts.paid = ParseAmount(rental.totalFieldText);
      rental.reasonText = "Total amended on main dialog";
    }
    const Settlement settled = Settle(SettlementChoice::TotalPaid, member.owed, member.transactionTotal, amounts);
    member.transactionTotal = settled.total;
    ApplySettlement(settled, member, shop.config);
    member.transactionTotal += rental.previousTotal;
  } else if (rental.amendChoiceMade) {
    rental.reasonText = rental.amendReason;
  }
}

std::string ItemLine(const MemberRecord& member, int place, const FilmRecord& film) {
  // The time is taken from characters 0, 1, 3 and 4 of the stamp, with a colon put in place of
  // character 2.
  const StampText& out = member.onHireOut[place];
  return Format("\r\n%-6d  %c%c:%c%c  %-8s %-16s", film.number, out[0], out[1], out[3], out[4],
                Text(StampDate(out)).c_str(), Text(TextOf(film.title)).c_str());
}

// The films of the transaction go out, each read and written once; gives
// their log lines. The first read opens film.dat: nothing when it is not
// there. A film that cannot be read stays in the shop.
std::optional<std::string> HireFilms(Shop& shop, Ui& ui, const RentalTransaction& rental) {
  const MemberRecord& member = rental.member;
  std::string lines;
  for (int place = 0; place < kHirePlaces; ++place) {
    if (rental.itemMarks[place] != kEnteredMark) continue;
    FilmRecord film;
    const RecordRead read = ReadFilm(shop, ui, member.onHireFilms[place], film);
    if (read == RecordRead::FileMissing) return std::nullopt;
    if (read != RecordRead::Done) continue;
    RecordFilmHire(film, shop.config, member, place, rental.dayReturn);
    StoreFilm(shop, ui, film);
    lines += ItemLine(member, place, film);
  }
  return lines;
}

std::string MoneyLines(const Shop& shop, const RentalTransaction& rental) {
  const MemberRecord& member = rental.member;
  std::string lines;
  if (rental.owedBefore != 0 || member.owed != 0)
    lines += Format("\r\nOwed before: %.2f, After: %.2f", Pounds(rental.owedBefore), Pounds(member.owed));
  if (rental.owedBefore != 0)
    lines += Format("\r\n%s Paid: %.2f", rental.paidText.c_str(), Pounds(rental.paidAmount));
  if (rental.reasonText.empty() || rental.reasonText[0] != ' ')
    lines += Format("\r\nReason: %s", rental.reasonText.c_str());
  const float total = member.transactionTotal;
  if (rental.previousTotal > 0)
    lines += Format("\r\nPrevious rental(s): %.2f, Transaction cost: %.2f", Pounds(rental.previousTotal),
                    Pounds(total - rental.previousTotal));
  else if (rental.previousTotal == 0)
    lines += Format("\r\nTransaction cost: %.2f", Pounds(total));
  lines += Format("    Today's takings: %.2f\r\n", Pounds(shop.config.takingsToday));
  return lines;
}

}  // namespace

bool CompleteRental(Shop& shop, Ui& ui, RentalTransaction& rental) {
  MemberRecord& member = rental.member;
  member.totalHired += rental.EnteredCount();
  SettleTotal(shop, rental);
  SetText(member.lastUsed, TimeStamp(shop));
  member.transactionOpen = 2;
  StoreMember(shop, ui, member);
  ++shop.config.transactionNumber;

  std::string entry = LogEntryPrefix(shop) + Format("  Member: %d %s      Rental: %d", member.number,
                                                    Text(TextOf(member.surname)).c_str(),
                                                    shop.config.rentalsToday + 1);
  // The member is not written alone: without film.dat the rental goes no further.
  const std::optional<std::string> items = HireFilms(shop, ui, rental);
  if (!items) return false;
  entry += *items;
  entry += MoneyLines(shop, rental);
  // A log that cannot be written loses the entry, not the rental.
  AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  SaveConfigBlock(shop, ui);
  return true;
}

void ReportRental(Shop& shop, const RentalTransaction& rental) {
  const MemberRecord& member = rental.member;
  const ClockReading at = ReadClock(shop);
  shop.pane.AppendLine(Format("%d:%02d Rental by member %d, cost: %.2f", at.hour, at.minute, member.number,
                              Pounds(member.transactionTotal - rental.previousTotal)));
  for (int i = 0; i < rental.itemsEntered; ++i) shop.pane.AppendLine(Format("Film: %s", rental.itemTexts[i].c_str()));
  shop.pane.AppendLine("  ");
}

void AbandonRental(Shop& shop, Ui& ui, const RentalTransaction& rental) {
  const MemberRecord& member = rental.member;
  const std::string prefix = LogEntryPrefix(shop);
  std::string entry;
  if (rental.owedBefore != 0 || member.owed != 0)
    entry += prefix + Format("  Member: %d, %s Owed before: %.2f, After: %.2f", member.number,
                             Text(TextOf(member.surname)).c_str(), Pounds(rental.owedBefore), Pounds(member.owed));
  if (rental.owedBefore != 0)
    entry += Format("\r\n%s %s Paid: %.2f", "Aborted, ", rental.paidText.c_str(), Pounds(rental.paidAmount));
  entry += "\r\n";
  AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  SaveConfigBlock(shop, ui);
}

}  // namespace ct
