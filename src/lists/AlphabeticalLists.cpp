/*
 * Shows or prints the members by surname and the films by title, with the same templates serving
 * both kinds of record. Each command first has the alphabetical file built anew, which also asks
 * for the range of letters, and then reads that file instead of the main records. On the screen
 * AlphaFileList supplies the rows; on paper AlphabeticalPages draws one page per call and
 * remembers the next entry between pages. What differs between members and films is kept in the
 * Alphabetical specialisations.
 */
#include "lists/AlphabeticalLists.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/ListWindow.h"
#include "lists/AlphaEntry.h"
#include "lists/AlphaFileList.h"
#include "lists/AlphabeticalFile.h"
#include "lists/PrintedLines.h"
#include "platform/Ui.h"
#include "print/DocumentNames.h"
#include "print/PrintJob.h"
#include "print/PrintedColumns.h"
#include "records/RecordIo.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Left without a definition, so using a record type that has no specialisation fails to compile.
template <class Record>
struct Alphabetical;

template <>
struct Alphabetical<MemberRecord> {
  static constexpr AlphabeticalKind kKind = AlphabeticalKind::Members;
  static constexpr std::string_view kFile = kMemberAlphaFile;
  static constexpr std::string_view kNotPresent = kMemberAlphaNotPresent;
  static constexpr std::string_view kTitle = "Alphabetical member list";
  static constexpr ListHeadings kHeadings = {"Number", "Surname", "Title, initial", "Road"};
  static constexpr std::string_view kPrintHeading = "Alphabetical member list: ";
  // The two widths serve the plain print layout, kColumns the one with headings. In the plain
  // layout a member's number takes 5 places and two blanks follow, so the surname starts at the
  // 8th character.
  static constexpr int kNumberWidth = 5;
  static constexpr int kNameWidth = 30;
  static constexpr PrintedColumn kColumns[] = {{"Number", 6}, {"Surname", 30}, {"Title, initial", 14}, {"Road", 6}};
};

template <>
struct Alphabetical<FilmRecord> {
  static constexpr AlphabeticalKind kKind = AlphabeticalKind::Films;
  static constexpr std::string_view kFile = kFilmAlphaFile;
  static constexpr std::string_view kNotPresent = kFilmAlphaNotPresent;
  static constexpr std::string_view kTitle = "Alphabetical film list";
  static constexpr ListHeadings kHeadings = {"Number", "Title", "Supplier", "Charge band"};
  static constexpr std::string_view kPrintHeading = "Alphabetical film list: ";
  static constexpr int kNumberWidth = 6;
  static constexpr int kNameWidth = 40;
  static constexpr PrintedColumn kColumns[] = {{"Number", 6}, {"Title", 40}, {"Supplier", 8}, {"Charge band", 6}};
};

// Makes an owned, zero-terminated copy for the "%s" arguments below; the temporary lives until the
// Format call has finished.
std::string Text(std::string_view text) { return std::string(text); }

// The resume position is the next entry of the alphabetical file.
template <class Record>
class AlphabeticalPages {
 public:
  using Kind = Alphabetical<Record>;
  // With careful entry the entries stand in the screen's columns, headed on every page.
  AlphabeticalPages(Shop& shop, Ui& ui) : shop_(shop), ui_(ui), inColumns_(CarefulEntry(shop)) {}

  // Called once per page. The file is opened again each time, and only resume_ carries the
  // position over.
  void operator()(PrintPage& page) {
    page.DrawHeader(Kind::kPrintHeading, shop_.startUpTime);
    RecordReader reader(shop_.File(Kind::kFile));
    if (!reader.IsOpen()) {
      ui_.Message(Kind::kNotPresent, "Fatal error");
      return;
    }
    DrawLines(page, [&]() -> std::optional<std::string> {
      AlphaEntry entry;
      // Entry 3 is read from byte 318. A failed read, as happens past the last entry, ends the
      // lines.
      if (!reader.ReadAt(AlphaEntryOffset(resume_), &entry, sizeof entry)) return std::nullopt;
      // Moves on as soon as an entry is read, so the next page begins with the one after it.
      ++resume_;
      if (inColumns_)
        return ColumnLine(Kind::kColumns, {Format("%d", entry.number), Text(TextOf(entry.name)),
                                           Text(TextOf(entry.column3)), Text(TextOf(entry.column4))});
      // The widths are minimums: a third column longer than 6 characters is not cut but pushes the
      // fourth to the right.
      return Format("%-*d  %-*s %-6s %-6s", Kind::kNumberWidth, entry.number, Kind::kNameWidth,
                    Text(TextOf(entry.name)).c_str(), Text(TextOf(entry.column3)).c_str(),
                    Text(TextOf(entry.column4)).c_str());
    }, inColumns_ ? ColumnHeadings(Kind::kColumns) : std::string());
  }

 private:
  Shop& shop_;
  Ui& ui_;
  // Read once when the job is set up, so all its pages share one layout.
  bool inColumns_;
  std::int64_t resume_ = 0;
};

}  // namespace

template <class Record>
void ShowAlphabeticalList(Shop& shop, Ui& ui) {
  using Kind = Alphabetical<Record>;
  // False covers a cancelled question, an invalid range and a failure already reported, so nothing
  // more is said here.
  if (!BuildAlphabeticalFile(shop, ui, Kind::kKind)) return;
  AlphaFileList list(Kind::kFile, Kind::kNotPresent);
  ShowPagedList(shop, ui, Kind::kTitle, list, Kind::kHeadings);
}

template <class Record>
void PrintAlphabeticalList(Shop& shop, Ui& ui) {
  if (!BuildAlphabeticalFile(shop, ui, Alphabetical<Record>::kKind)) return;
  AlphabeticalPages<Record> pages(shop, ui);
  // std::ref passes the object itself rather than a copy, so resume_ advances in pages from one
  // page to the next.
  PrintJob(ui, kListDocument, std::ref(pages), JobName(Alphabetical<Record>::kPrintHeading));
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here. A further record type needs its own lines as well as its
// specialisations.
template void ShowAlphabeticalList<MemberRecord>(Shop&, Ui&);
template void ShowAlphabeticalList<FilmRecord>(Shop&, Ui&);
template void PrintAlphabeticalList<MemberRecord>(Shop&, Ui&);
template void PrintAlphabeticalList<FilmRecord>(Shop&, Ui&);

}  // namespace ct
