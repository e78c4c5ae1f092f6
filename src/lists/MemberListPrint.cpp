// The printed member lists. The lists by number walk the member index from
// the number after the last one examined, so each page resumes where the last
// one stopped; the alphabetical list walks m2.dat entry by entry.

#include "lists/MemberListPrint.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Stamps.h"
#include "lists/AlphaEntry.h"
#include "lists/AlphabeticalFile.h"
#include "platform/PromptDialog.h"
#include "platform/StartNumberPrompt.h"
#include "print/DocumentNames.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/CommandNumbers.h"
#include "shop/DueDates.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kHirePlaces = std::extent_v<decltype(MemberRecord::onHireFilms)>;

std::string Text(std::string_view text) { return std::string(text); }

std::string NumericLine(const MemberRecord& member) {
  return Format("%-6d%-5s%-6s %-20s %-30s", member.number, Text(TextOf(member.title)).c_str(),
                Text(TextOf(member.initial)).c_str(), Text(TextOf(member.surname)).c_str(),
                Text(TextOf(member.road)).c_str());
}

// The year written from character 11 of the last rental stamp. A member who
// never rented ("NEW") reads as year 0, so he is on every not-rented-since list.
int LastRentalYear(const MemberRecord& member) {
  const std::string_view stamp = TextOf(member.lastUsed);
  return stamp.size() > 11 ? ParseDecimal(stamp.substr(11)) : 0;
}

// The overdue block: a blank row, the member, then one row per overdue item;
// empty when nothing of his is overdue.
std::vector<std::string> OverdueBlock(Shop& shop, const MemberRecord& member) {
  std::vector<std::string> lines;
  for (int place = 0; place < kHirePlaces; ++place) {
    if (member.onHireFilms[place] == 0) continue;
    const int days = OverdueDays(shop, TextOf(member.onHireDue[place]));
    if (days <= 0) continue;
    if (lines.empty()) {
      lines.emplace_back();
      lines.push_back(Format("%d %s %s %s %s", member.number, Text(TextOf(member.title)).c_str(),
                             Text(TextOf(member.surname)).c_str(), Text(TextOf(member.road)).c_str(),
                             Text(TextOf(member.telephone)).c_str()));
    }
    const auto& out = member.onHireOut[place];
    lines.push_back(Format("%d at %s on %s, %d days", member.onHireFilms[place], StampClock(out).c_str(),
                           Text(StampDate(out)).c_str(), days));
  }
  return lines;
}

struct Selection {
  std::int32_t yearLimit = 0;
};

struct IndexKind {
  int command;
  const char* heading;
  bool (*selects)(const MemberRecord&, const Selection&);
};

bool Everyone(const MemberRecord&, const Selection&) { return true; }
bool Active(const MemberRecord& m, const Selection&) { return m.transactionOpen != 0; }
bool Owing(const MemberRecord& m, const Selection&) { return m.owed != 0.0f; }  // neither +0 nor -0
bool NotCategory1(const MemberRecord& m, const Selection&) { return m.category != 1; }
bool NotRentedSince(const MemberRecord& m, const Selection& s) { return LastRentalYear(m) <= s.yearLimit; }

constexpr IndexKind kIndexKinds[] = {
    {command::kPrintMembersFromNumber, "Numeric member list: ", Everyone},
    {command::kPrintMembersActive, "Active member list: ", Active},
    {command::kPrintMembersOwing, "Debit / credit member list: ", Owing},
    {command::kPrintMembersNotCategory1, "Non default category member list: ", NotCategory1},
    {command::kPrintMembersNotRentedSince, "Useage gap member list: ", NotRentedSince},
    {command::kPrintOverdueMembers, "Overdue member list: ", Active},
};

// The lists through the member index. The resume position is the number of
// the last member examined.
class IndexPages {
 public:
  IndexPages(Shop& shop, Ui& ui, const IndexKind& kind, std::int32_t start, Selection selection)
      : shop_(shop), ui_(ui), kind_(kind), selection_(selection), resume_(start - 1) {}

  void operator()(PrintPage& page) {
    page.DrawHeader(kind_.heading, shop_.startUpTime);
    RecordReader reader(shop_.File(RecordKind<MemberRecord>::kFileName));
    if (!reader.IsOpen()) {
      ui_.Message(RecordKind<MemberRecord>::kNotPresent, "Fatal error");
      return;
    }
    const bool overdue = kind_.command == command::kPrintOverdueMembers;
    const auto& pairs = shop_.members.index.pairs;
    int row = kFirstBodyRow;
    auto next = std::upper_bound(pairs.begin(), pairs.end(), resume_,
                                 [](std::int32_t number, const IndexPair& pair) { return number < pair.number; });
    for (; next != pairs.end(); ++next) {
      const IndexPair pair = *next;
      resume_ = pair.number;
      MemberRecord& member = shop_.members.current;
      // A record that cannot be read cannot be printed either; the list goes on.
      if (!ReadRecordAt(reader, pair.slot, member)) continue;
      shop_.members.currentSlot = pair.slot;
      if (!kind_.selects(member, selection_)) continue;
      if (!overdue) {
        page.DrawRow(row, NumericLine(member));
        if (!page.RowFits(++row)) {
          page.NextPage();
          return;
        }
        continue;
      }
      if (!DrawBlock(page, row, OverdueBlock(shop_, member))) return;
    }
    page.DrawClosingLine(row);
  }

 private:
  // A block is never split: one that does not fit opens the next page. Only
  // a block taller than a whole page is split, or it would never be printed.
  // False when the page has ended.
  bool DrawBlock(PrintPage& page, int& row, const std::vector<std::string>& lines) {
    if (lines.empty()) return true;
    const std::size_t from = splitMember_ == resume_ ? splitFrom_ : 0;
    splitMember_ = 0;
    const int rows = static_cast<int>(lines.size() - from);
    if (page.RowFits(row + rows)) {
      for (std::size_t i = from; i < lines.size(); ++i) page.DrawRow(row++, lines[i]);
      return true;
    }
    if (row > kFirstBodyRow) {
      --resume_;  // this member is examined again on the next page
      page.NextPage();
      return false;
    }
    for (std::size_t i = from; i < lines.size(); ++i) {
      page.DrawRow(row++, lines[i]);
      if (i + 1 < lines.size() && !page.RowFits(row)) {
        splitMember_ = resume_;
        splitFrom_ = i + 1;
        --resume_;
        page.NextPage();
        return false;
      }
    }
    return true;
  }

  Shop& shop_;
  Ui& ui_;
  const IndexKind& kind_;
  Selection selection_;
  std::int32_t resume_;
  std::int32_t splitMember_ = 0;  // a block taller than a page, part printed
  std::size_t splitFrom_ = 0;     // its first line not yet printed
};

// The alphabetical list: the resume position is the next entry of m2.dat.
class AlphabeticalPages {
 public:
  AlphabeticalPages(Shop& shop, Ui& ui) : shop_(shop), ui_(ui) {}

  void operator()(PrintPage& page) {
    page.DrawHeader("Alphabetical member list: ", shop_.startUpTime);
    RecordReader reader(shop_.File(kMemberAlphaFile));
    if (!reader.IsOpen()) {
      ui_.Message("Data file: m2.dat, not present.", "Fatal error");
      return;
    }
    int row = kFirstBodyRow;
    AlphaEntry entry;
    while (reader.ReadAt(AlphaEntryOffset(resume_), &entry, sizeof entry)) {
      // The first body row is always used, so that every page moves on.
      if (row > kFirstBodyRow && !page.RowFits(row)) {
        page.NextPage();
        return;
      }
      page.DrawRow(row++, Format("%-5d  %-30s %-6s %-6s", entry.number, Text(TextOf(entry.name)).c_str(),
                                 Text(TextOf(entry.column3)).c_str(), Text(TextOf(entry.column4)).c_str()));
      ++resume_;
    }
    if (row > kFirstBodyRow && !page.RowFits(row)) {
      page.NextPage();
      return;
    }
    page.DrawClosingLine(row);
  }

 private:
  Shop& shop_;
  Ui& ui_;
  std::int64_t resume_ = 0;
};

}  // namespace

void PrintMemberList(Shop& shop, Ui& ui, int command) {
  if (command == command::kPrintMembersAlphabetically) {
    if (!BuildAlphabeticalFile(shop, ui, AlphabeticalKind::Members)) return;
    AlphabeticalPages pages(shop, ui);
    PrintJob(ui, kListDocument, std::ref(pages));
    return;
  }
  const auto kind = std::find_if(std::begin(kIndexKinds), std::end(kIndexKinds),
                                 [command](const IndexKind& k) { return k.command == command; });
  if (kind == std::end(kIndexKinds)) return;

  std::int32_t start = 1;
  Selection selection;
  if (command != command::kPrintOverdueMembers) {
    const std::optional<std::int32_t> asked = AskStartNumber(ui, "Print from number:");
    if (!asked) return;
    start = *asked;
  }
  if (command == command::kPrintMembersNotRentedSince) {
    const std::optional<std::string> year = PromptDialog(ui, "Enter the year (YYYY):", "1996");
    if (!year) return;
    selection.yearLimit = ParseDecimal(*year);
  }
  IndexPages pages(shop, ui, *kind, start, selection);
  PrintJob(ui, kListDocument, std::ref(pages));
}

}  // namespace ct
