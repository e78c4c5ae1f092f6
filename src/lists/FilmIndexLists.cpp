// The film lists that follow the film index: a walk in ascending number from a
// start, each page resumed by "More" at the next pair, with one selection.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "data/ListWindow.h"
#include "lists/FilmIndexLists.h"
#include "lists/FilmRows.h"
#include "lists/FilmSelection.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "platform/StartNumberPrompt.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/ClockTexts.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"

namespace ct {
namespace {


// The walk keeps its place in next_, which counts pairs examined, not rows shown. A later call of
// Fill therefore never goes back over films that an earlier page read and rejected.
class FilmIndexWalk : public ListSource {
 public:
  FilmIndexWalk(std::size_t from, FilmSelection selection, FilmRowKind rowKind)
      : next_(from), selection_(std::move(selection)), rowKind_(rowKind) {}

  bool Fill(Shop& shop, Ui& ui, ListRows& rows) override {
    using Kind = RecordKind<FilmRecord>;
    // Mapped: a selective list may pass over most of the file to fill a page.
    RecordReader reader(shop.File(Kind::kFileName), RecordReader::Access::MappedScan);
    if (!reader.IsOpen()) {
      ui.Message(Kind::kNotPresent, "Fatal error");
      return false;
    }
    RecordFile<FilmRecord>& films = shop.films;
    const auto& pairs = films.index.pairs;
    // Room on the page is tested before the next pair is touched, so when a page fills, next_
    // already stands at the first unexamined pair and no film is lost or shown twice.
    for (; next_ < pairs.size() && !rows.Full(); ++next_) {
      const IndexPair pair = pairs[next_];
      if (!IsLiveNumber(pair.number)) continue;
      // A record that cannot be read cannot be shown either; the list goes on.
      if (!ReadRecordAt(reader, pair.slot, films.current)) continue;
      // Set only after a successful read, so the slot belongs to the record now in films.current.
      // The walk thus replaces the shop's current film as it goes.
      films.currentSlot = pair.slot;
      if (selection_.Selects(shop, films.current)) AddFilmRow(rows, films.current, rowKind_);
    }
    // True even when nothing was selected and the page stays empty; only a film file that cannot
    // be opened gives false.
    return true;
  }

 private:
  std::size_t next_;
  FilmSelection selection_;
  FilmRowKind rowKind_;
};

struct IndexListKind {
  int kind;
  const char* title;  // 1039's takes the date answered
  bool asksStartNumber;
  const char* question;  // the second question, or none
  const char* initial;
  FilmSelection::Kind selects;
  FilmRowKind rows;
};

using Select = FilmSelection::Kind;
// A null question means the list needs no typed answer. The two HiredOn rows differ in where their
// date comes from: the clock for today's list, the prompt for a chosen day.
constexpr IndexListKind kIndexLists[] = {
    {command::kFilmsFromNumber, "Film list", true, nullptr, "", Select::Every, FilmRowKind::Standard},
    {command::kFilmsByCategory, "Film list by category", true, "Film category:", "DRA", Select::Category,
     FilmRowKind::Standard},
    {command::kFilmsByFormat, "Film list by format", true, "Format:", "VHS", Select::Format, FilmRowKind::Standard},
    {command::kFilmsByActor, "Film list by actor", true, "Actor:", "", Select::Actor, FilmRowKind::Standard},
    {command::kFilmsByDirector, "Film list by director", true, "Director:", "", Select::Director,
     FilmRowKind::Standard},
    {command::kFilmsOverdue, "Overdue items", false, nullptr, "", Select::Overdue, FilmRowKind::OnHire},
    {command::kFilmsRentedToday, "Films rented today", false, nullptr, "", Select::HiredOn, FilmRowKind::Rented},
    {command::kFilmsActive, "Films active", false, nullptr, "", Select::Active, FilmRowKind::OnHire},
    {command::kFilmsRentedOnDay, "Films rented %s", false, "Enter day (DD/MM/YYYY):", "", Select::HiredOn,
     FilmRowKind::Rented},
};

// What the window heads the columns of each kind of row with.
ListHeadings HeadingsOf(FilmRowKind rows) {
  switch (rows) {
    case FilmRowKind::OnHire: return {"Number", "Title", "Supplier", "Hired, member"};
    case FilmRowKind::Rented: return {"Number", "Title", "Supplier", "Hired, member, or details"};
    case FilmRowKind::Standard: break;
  }
  return {"Number", "Title", "Supplier", "Certificate, format, category, cost"};
}

}  // namespace

// Runs the questions in order, and a cancelled one ends the command before any window opens. A
// kind that is not in the table leaves `list` null and does nothing.
void ShowFilmIndexList(Shop& shop, Ui& ui, int kind) {
  const IndexListKind* list = nullptr;
  for (const IndexListKind& candidate : kIndexLists)
    if (candidate.kind == kind) list = &candidate;
  if (!list) return;

  std::int32_t start = 1;
  if (list->asksStartNumber) {
    const std::optional<std::int32_t> asked = AskStartNumber(ui, "List from number:");
    if (!asked) return;
    start = *asked;
  }
  // An empty index, or a start beyond its last number, ends here, before the second question is
  // asked.
  const IndexPosition from = FindEntry(shop.films.index, start);
  if (from.position >= shop.films.index.pairs.size()) return;

  FilmSelection selection{list->selects, {}, 0};
  std::string title = list->title;
  if (list->question) {
    const std::optional<std::string> answer = PromptDialog(ui, list->question, list->initial);
    if (!answer) return;
    // Selects compares whole texts, case included, so a typed "dra" must become "DRA" to match.
    // Capitals leaves the digits and slashes of a date as they are.
    selection.text = Capitals(*answer);
    // Puts the date into the heading; the table's title would show its %s as it stands.
    if (kind == command::kFilmsRentedOnDay) title = Format("Films rented %s", selection.text.c_str());
  } else if (kind == command::kFilmsRentedToday) {
    selection.text = DateText(shop);
  }
  // The walk takes over the selection, which must not be used here afterwards. Rows and headings
  // are both chosen by list->rows, which keeps the columns under the right names.
  FilmIndexWalk walk(from.position, std::move(selection), list->rows);
  ShowPagedList(shop, ui, title, walk, HeadingsOf(list->rows));
}

}  // namespace ct
