/*
 * Prints one overdue letter. PrintOverdueLetter asks for the member and leaves him in the shop's
 * current member buffer, and LetterPage then draws from that buffer when the print job calls it.
 * The films are looked up one by one through the film index, which overwrites the current film.
 */
#include "lists/OverdueLetters.h"

#include <optional>
#include <string>
#include <type_traits>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Stamps.h"
#include "data/RecordStore.h"
#include "lists/LetterLayout.h"
#include "platform/PromptDialog.h"
#include "print/DocumentNames.h"
#include "print/PrintJob.h"
#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/ClockTexts.h"
#include "shop/DueDates.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kHirePlaces = std::extent_v<decltype(MemberRecord::onHireFilms)>;

class LetterPage {
 public:
  LetterPage(Shop& shop, Ui& ui, OverdueLetter letter) : shop_(shop), ui_(ui), letter_(letter) {}

  // One page: no further page is asked for.
  void operator()(PrintPage& page) {
    const MemberRecord& member = shop_.members.current;
    const int d = DrawLetterHead(page, member, DateText(shop_));
    const bool final = letter_ == OverdueLetter::FinalNotice;
    if (final) page.DrawRow(d + 4, "                               FINAL NOTICE");
    // The heading moves everything below it down two rows: the salutation stands at d + 6 in a
    // final notice and at d + 4 in a reminder. The later rows are counted from e and need no
    // second case, so the films start at d + 12 or d + 10.
    const int e = final ? d + 6 : d + 4;
    page.DrawRow(e, Salutation(member));
    if (final) {
      page.DrawRow(e + 2, "Despite our previous reminder(s) the following items hired on your card");
      page.DrawRow(e + 3, "are still overdue:");
    } else {
      page.DrawRow(e + 2, "According to our records the following item(s) hired on your card are");
      page.DrawRow(e + 3, "now overdue:");
    }
    RecordReader films(shop_.File(RecordKind<FilmRecord>::kFileName));
    if (!films.IsOpen()) {
      ui_.Message(RecordKind<FilmRecord>::kNotPresent, "Fatal error");
      return;
    }
    int g = e + 6;
    for (int place = 0; place < kHirePlaces; ++place) {
      const std::int32_t number = member.onHireFilms[place];
      if (number == 0) continue;
      const IndexPosition at = FindEntry(shop_.films.index, number);
      // A film without an index entry, or whose record cannot be read, is left out and the letter
      // goes on with the next place.
      if (!at.found) continue;
      FilmRecord& film = shop_.films.current;
      const std::int32_t slot = shop_.films.index.pairs[at.position].slot;
      if (!ReadRecordAt(films, slot, film)) continue;
      // Set only after a successful read, so that the slot matches the record now in the buffer.
      shop_.films.currentSlot = slot;
      // The due date here is the film record's own returnDate, whereas OverdueItems goes by the
      // member's onHireDue.
      if (OverdueDays(shop_, TextOf(film.returnDate)) == 0) continue;
      const auto& out = member.onHireOut[place];
      // Only a printed film moves g on, so skipped places leave no gaps and the closing text
      // follows the last film.
      page.DrawRow(g++, Format("%-6d %-35s hired at %s on %s", number, std::string(TextOf(film.title)).c_str(),
                               StampClock(out).c_str(), std::string(StampDate(out)).c_str()));
    }
    int h;
    if (final) {
      page.DrawRow(g + 2, "If not returned in 48 hours the item(s) must be reported to the police");
      page.DrawRow(g + 3, "as stolen. We may also start court proceedings to recover our costs.");
      h = g + 4;
    } else {
      page.DrawRow(g + 2, "Please return at your earliest convenience. Thank you.");
      h = g + 3;
    }
    DrawSignature(page, h + 2);
  }

 private:
  Shop& shop_;
  Ui& ui_;
  OverdueLetter letter_;
};

}  // namespace

void PrintOverdueLetter(Shop& shop, Ui& ui, OverdueLetter letter) {
  const std::optional<std::string> answer = PromptDialog(ui, "Enter the member number (Enter to find):", "1");
  // No answer means that the prompt was given up, which ends the command without a message.
  if (!answer) return;
  // 0, an empty answer among them, asks for the member's name.
  if (FindMember(shop, ui, ParseDecimal(*answer), false) == 0) return;
  if (shop.members.current.transactionOpen == 0) {
    ui.Message("No films on hire", "Problem");
    return;
  }
  LetterPage page(shop, ui, letter);
  const MemberRecord& member = shop.members.current;
  // The job gets the page by reference, so the page must outlive the call; it also reads the
  // member buffer, which must not change before the drawing is done.
  PrintJob(ui, kListDocument, std::ref(page),
           JobName(Format("%s to member %d", letter == OverdueLetter::FinalNotice ? "Final reminder" : "Reminder",
                          member.number)));
}

}  // namespace ct
