// The printed film and stock lists. The lists through an index walk it from
// the number after the last one examined, so each page resumes where the last
// one stopped; the alphabetical list walks f2.dat entry by entry. Which films
// a list takes is the selection the lists on screen use.

#include "lists/FilmListPrint.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "core/Stamps.h"
#include "lists/AlphaEntry.h"
#include "lists/AlphabeticalFile.h"
#include "lists/FilmSelection.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "platform/StartNumberPrompt.h"
#include "print/DocumentNames.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "rental/Charges.h"
#include "shop/ClockTexts.h"
#include "shop/CommandNumbers.h"
#include "shop/DueDates.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The lowest year the rental gap list accepts: an answer of 1989 ends the command with nothing
// printed.
constexpr int kEarliestYear = 1990;
// The length of "DD/MM/YYYY", the least a typed day may have.
constexpr std::size_t kDateChars = 10;

// Gives Format a terminated string, which a view into a record need not be. The temporary lives
// until the end of the full expression, so its c_str() stays valid throughout the call.
std::string Text(std::string_view text) { return std::string(text); }

// The line functions share one signature so that kFilmKinds can point to them; only OverdueLine
// uses the shop. Column widths are minimums: a title under 40 characters is padded, a longer one
// would push the rest of the line to the right.
std::string StandardLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %-6s    %.2f", f.number, Text(TextOf(f.title)).c_str(), Text(TextOf(f.supplier)).c_str(),
                f.cost);
}

std::string ActiveLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %s, %d", f.number, Text(TextOf(f.title)).c_str(), Text(HireDate(f)).c_str(),
                f.onHireTo);
}

std::string RentalGapLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %-6s  %s", f.number, Text(TextOf(f.title)).c_str(), Text(TextOf(f.supplier)).c_str(),
                Text(HireDate(f)).c_str());
}

// The charge is the band's price for every day overdue; a band the shop has
// no price for charges nothing.
std::string OverdueLine(Shop& shop, const FilmRecord& f) {
  // The factor 0.01 turns hundredths into whole units: a band price of 250 and 3 days overdue give
  // 7.50.
  const double charge =
      static_cast<double>(BandPrice(shop.config, f.chargeBand)) * OverdueDays(shop, TextOf(f.returnDate)) * 0.01;
  return Format("%-10d  %-40s  %s, %-6d %.2f", f.number, Text(TextOf(f.title)).c_str(), Text(HireDate(f)).c_str(),
                f.onHireTo, charge);
}

std::string RentedLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %-6s  %s %s", f.number, Text(TextOf(f.title)).c_str(), Text(TextOf(f.supplier)).c_str(),
                StampClock(f.lastHireDate).c_str(), Text(HireDate(f)).c_str());
}

std::string StockLine(const StockRecord& s) {
  return Format("%-6d  %-42s  %.2f, %.2f    %d", s.number, Text(TextOf(s.description)).c_str(), s.cost, s.price,
                s.quantity);
}

// Joins a command to its page heading, its selection rule and the function that lays out a line.
// Questions beyond the start number are not held here; AskSelection chooses them by command.
struct FilmKind {
  int command;
  const char* heading;
  bool asksStartNumber;
  FilmSelection::Kind selects;
  std::string (*line)(Shop&, const FilmRecord&);
};

using Select = FilmSelection::Kind;
// Searched by command, so the order of the rows does not matter. The stock and alphabetical
// commands have no row because PrintFilmList deals with them before the search.
constexpr FilmKind kFilmKinds[] = {
    {command::kPrintFilmsFromNumber, "Numeric film list: ", true, Select::Every, StandardLine},
    {command::kPrintFilmsActive, "Active film list: ", true, Select::Active, ActiveLine},
    {command::kPrintFilmsByCategory, "Film category list: ", true, Select::Category, StandardLine},
    {command::kPrintFilmsNotRentedSince, "Rental gap film list: ", true, Select::NotHiredSince, RentalGapLine},
    {command::kPrintFilmsOverdue, "Overdue film list: ", false, Select::Overdue, OverdueLine},
    {command::kPrintFilmsRentedToday, "Films rented today: ", false, Select::HiredOn, RentedLine},
    {command::kPrintFilmsRentedOnDay, "Films rented on a set day: ", false, Select::HiredOn, RentedLine},
};

// The first pair whose number is above `last`, the last number examined.
IndexPairs::const_iterator After(const RecordIndex& index, std::int32_t last) {
  // The binary search relies on the pairs being in ascending order of number. With pairs 3, 7 and
  // 9 and a last number of 7 it gives 9; a last number of 8, which has no pair, gives 9 as well.
  return std::upper_bound(index.pairs.begin(), index.pairs.end(), last,
                          [](std::int32_t number, const IndexPair& pair) { return number < pair.number; });
}

// A list through the film or the stock index; the resume position is the
// number of the last record examined.
template <class Record>
class IndexPages {
 public:
  using Line = std::function<std::optional<std::string>(Record&)>;  // none: not selected
  // After looks for numbers strictly above resume_, so one less than the start is stored: a start
  // of 100 becomes 99, and record 100 is still included.
  IndexPages(Shop& shop, Ui& ui, RecordFile<Record>& file, const char* heading, std::int32_t start, Line line)
      : shop_(shop), ui_(ui), file_(file), heading_(heading), resume_(start - 1), line_(std::move(line)) {}

  // One call draws one page. It ends either with NextPage when the rows run out or with the
  // closing line when the index does, and resume_ carries the place over to the next call.
  void operator()(PrintPage& page) {
    using Kind = RecordKind<Record>;
    page.DrawHeader(heading_, shop_.startUpTime);
    RecordReader reader(shop_.File(Kind::kFileName));
    if (!reader.IsOpen()) {
      ui_.Message(Kind::kNotPresent, "Fatal error");
      return;
    }
    int row = kFirstBodyRow;
    for (auto next = After(file_.index, resume_); next != file_.index.pairs.end(); ++next) {
      const IndexPair pair = *next;
      // Recorded before the checks below, so that skipped, unreadable and unselected records count
      // as examined too and the next page does not read them again.
      resume_ = pair.number;
      // A record that cannot be read cannot be printed either; the list goes on.
      if (!IsLiveNumber(pair.number) || !ReadRecordAt(reader, pair.slot, file_.current)) continue;
      file_.currentSlot = pair.slot;
      const std::optional<std::string> line = line_(file_.current);
      // A record that is not selected uses up no row.
      if (!line) continue;
      page.DrawRow(row, *line);
      // The test is made on the row after the one just drawn, so whatever comes next, a record or
      // the closing line, already has its place.
      if (!page.RowFits(++row)) {
        page.NextPage();  // even after the last line: the closing line then opens the next page
        return;
      }
    }
    page.DrawClosingLine(row);
  }

 private:
  Shop& shop_;
  Ui& ui_;
  RecordFile<Record>& file_;
  const char* heading_;
  std::int32_t resume_;
  Line line_;
};

// The alphabetical list: the resume position is the next entry of f2.dat.
class AlphabeticalPages {
 public:
  AlphabeticalPages(Shop& shop, Ui& ui) : shop_(shop), ui_(ui) {}

  void operator()(PrintPage& page) {
    page.DrawHeader("Alphabetical film list: ", shop_.startUpTime);
    RecordReader reader(shop_.File(kFilmAlphaFile));
    if (!reader.IsOpen()) {
      ui_.Message("Data file: f2.dat, not present.", "Fatal error");
      return;
    }
    int row = kFirstBodyRow;
    AlphaEntry entry;
    // No count of entries is consulted: the first read that fails ends the list and leads to the
    // closing line.
    while (reader.ReadAt(AlphaEntryOffset(resume_), &entry, sizeof entry)) {
      page.DrawRow(row, Format("%-6d  %-40s %-6s %-6s", entry.number, Text(TextOf(entry.name)).c_str(),
                               Text(TextOf(entry.column3)).c_str(), Text(TextOf(entry.column4)).c_str()));
      // Counts entries, which AlphaEntryOffset turns into file offsets. It moves on only after the
      // entry is drawn: when a page ends with entry 49, the next one starts by reading entry 50.
      ++resume_;
      if (!page.RowFits(++row)) {
        page.NextPage();
        return;
      }
    }
    page.DrawClosingLine(row);
  }

 private:
  Shop& shop_;
  Ui& ui_;
  std::int64_t resume_ = 0;
};

// The questions after the start number; nothing when one was cancelled or
// its answer refused.
std::optional<FilmSelection> AskSelection(Shop& shop, Ui& ui, const FilmKind& kind) {
  // Commands without a case of their own keep the empty text and year 0, which their selection
  // rules do not look at.
  FilmSelection selection{kind.selects, {}, 0};
  switch (kind.command) {
    case command::kPrintFilmsByCategory: {
      const std::optional<std::string> category = PromptDialog(ui, "Category:", "DRA");
      if (!category) return std::nullopt;
      selection.text = Capitals(*category);
      break;
    }
    case command::kPrintFilmsNotRentedSince: {
      const std::optional<std::string> year = PromptDialog(ui, "Print films not rented since (YYYY):", "1996");
      if (!year) return std::nullopt;
      selection.yearLimit = ParseDecimal(*year);
      // The refusal shows no message. An accepted 1996 takes films last hired in 1996 or earlier,
      // and those with no year in their stamp, which read as year 0.
      if (selection.yearLimit < kEarliestYear) return std::nullopt;
      break;
    }
    case command::kPrintFilmsRentedToday: selection.text = DateText(shop); break;
    case command::kPrintFilmsRentedOnDay: {
      const std::optional<std::string> day = PromptDialog(ui, "Enter day (DD/MM/YYYY):", "");
      // Only the length is checked: "1/2/1999" has 8 characters and ends the command, while a
      // longer text goes on to be compared whole with each film's hire date.
      if (!day || day->size() < kDateChars) return std::nullopt;
      selection.text = *day;
      break;
    }
    default: break;
  }
  return selection;
}

// The start is parsed here and only negative numbers are refused. A start of 0 is allowed: resume_
// becomes -1 and the walk begins at the first pair numbered 0 or above. The line function always
// returns a text, so every live, readable stock record is printed.
void PrintStockList(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer = PromptDialog(ui, "Print stock lines from number:", "1");
  if (!answer) return;
  const std::int32_t start = ParseDecimal(*answer);
  if (start < 0) return;
  IndexPages<StockRecord> pages(shop, ui, shop.stock, "Numeric stock list: ", start,
                                [](StockRecord& line) { return std::optional<std::string>(StockLine(line)); });
  PrintJob(ui, kListDocument, std::ref(pages));
}

}  // namespace

// Stock and alphabetical printing branch off first, since neither uses the film table. The rest
// ask for a start number where the table says so, then for their own answer, and any refusal or
// cancel returns before a print job exists.
void PrintFilmList(Shop& shop, Ui& ui, int command) {
  if (command == command::kPrintStock) return PrintStockList(shop, ui);
  if (command == command::kPrintFilmsAlphabetically) {
    // Must come before the pages are drawn, as they read the f2.dat written here. On false nothing
    // is printed, so an earlier file is not taken for the new one.
    if (!BuildAlphabeticalFile(shop, ui, AlphabeticalKind::Films)) return;
    AlphabeticalPages pages(shop, ui);
    PrintJob(ui, kListDocument, std::ref(pages));
    return;
  }
  const auto kind = std::find_if(std::begin(kFilmKinds), std::end(kFilmKinds),
                                 [command](const FilmKind& k) { return k.command == command; });
  if (kind == std::end(kFilmKinds)) return;

  std::int32_t start = 1;
  if (kind->asksStartNumber) {
    const std::optional<std::int32_t> asked = AskStartNumber(ui, "Print films from number:");
    if (!asked) return;
    start = *asked;
  }
  const std::optional<FilmSelection> selection = AskSelection(shop, ui, *kind);
  if (!selection) return;
  // The line function holds `selection` by reference and std::ref hands over `pages` itself, so
  // both locals must outlive the print job. Passing the object, not a copy, also keeps resume_ in
  // one place from page to page.
  IndexPages<FilmRecord> pages(shop, ui, shop.films, kind->heading, start,
                               [&shop, &selection, line = kind->line](FilmRecord& film) -> std::optional<std::string> {
                                 if (!selection->Selects(shop, film)) return std::nullopt;
                                 return line(shop, film);
                               });
  PrintJob(ui, kListDocument, std::ref(pages));
}

}  // namespace ct
