// The members walk the member index from the number after the last one
// examined, so each page resumes where the last one stopped; a member's lines
// are one block.

#include "lists/OverdueMembersPrint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/Stamps.h"
#include "lists/MemberSelection.h"
#include "lists/OverdueItems.h"
#include "lists/PrintedLines.h"
#include "print/DocumentNames.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::string_view kOverdueHeading = "Overdue member list: ";

std::string Text(std::string_view text) { return std::string(text); }

// The overdue block: a blank row, the member, then one row per overdue item;
// empty when nothing of his is overdue.
std::vector<std::string> OverdueBlock(Shop& shop, const MemberRecord& member) {
  std::vector<std::string> lines;
  const std::vector<OverdueItem> items = OverdueItems(shop, member);
  if (items.empty()) return lines;
  lines.emplace_back();
  lines.push_back(Format("%d %s %s %s %s", member.number, Text(TextOf(member.title)).c_str(),
                         Text(TextOf(member.surname)).c_str(), Text(TextOf(member.road)).c_str(),
                         Text(TextOf(member.telephone)).c_str()));
  for (const OverdueItem& item : items) {
    const auto& out = member.onHireOut[item.place];
    lines.push_back(Format("%d at %s on %s, %d days", member.onHireFilms[item.place], StampClock(out).c_str(),
                           Text(StampDate(out)).c_str(), item.days));
  }
  return lines;
}

// The resume position is the number of the last member examined.
class OverduePages {
 public:
  OverduePages(Shop& shop, Ui& ui) : shop_(shop), ui_(ui) {}

  void operator()(PrintPage& page) {
    page.DrawHeader(kOverdueHeading, shop_.startUpTime);
    RecordReader reader(shop_.File(RecordKind<MemberRecord>::kFileName));
    if (!reader.IsOpen()) {
      ui_.Message(RecordKind<MemberRecord>::kNotPresent, "Fatal error");
      return;
    }
    const MemberSelection active{MemberSelection::Kind::Active, {}};
    const auto& pairs = shop_.members.index.pairs;
    int row = kFirstBodyRow;
    for (auto next = PairAfter(pairs, resume_); next != pairs.end(); ++next) {
      const IndexPair pair = *next;
      resume_ = pair.number;
      MemberRecord& member = shop_.members.current;
      // A record that cannot be read cannot be printed either; the list goes on.
      if (!ReadRecordAt(reader, pair.slot, member)) continue;
      shop_.members.currentSlot = pair.slot;
      if (!active.Selects(shop_, member)) continue;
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
  std::int32_t resume_ = 0;       // from number 1
  std::int32_t splitMember_ = 0;  // a block taller than a page, part printed
  std::size_t splitFrom_ = 0;     // its first line not yet printed
};

}  // namespace

void PrintOverdueMembers(Shop& shop, Ui& ui) {
  OverduePages pages(shop, ui);
  PrintJob(ui, kListDocument, std::ref(pages), JobName(kOverdueHeading));
}

}  // namespace ct
