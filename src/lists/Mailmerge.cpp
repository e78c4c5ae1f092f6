#include "lists/Mailmerge.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "lists/LetterLayout.h"
#include "platform/DialogModel.h"
#include "platform/ProgressReport.h"
#include "print/DocumentNames.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "print/WrappedRows.h"
#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/CarefulEntry.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kBodyEditDialog = 1100;  // the resource BODYEDIT
constexpr int kFrameId = 1600;
constexpr int kTextId = 1101;
constexpr int kStartId = 1102;
constexpr int kEndId = 1103;
constexpr int kAllId = 2800;
constexpr int kOweMoneyId = 2801;
constexpr int kNotThisYearId = 2802;
constexpr int kSelectionGroup = 1;
constexpr int kOkId = 1;
constexpr int kCancelId = 2401;
constexpr int kMailmergeTextChars = 998;

enum class Selection { All, OweMoney, NotRentedThisYear };

// The text's lines: a carriage return (with the line feed after it) or a lone
// line feed ends a line; the text after the last break is the last line.
std::vector<std::string> TextLines(std::string_view text) {
  // Starting with one empty line keeps back() valid and makes an empty text yield one empty line.
  // "ab", CR, LF, "cd" gives "ab" and "cd"; a break at the very end leaves an empty last line.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // Steps over the line feed of a pair, which would otherwise count as a second break and add
      // a blank line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(text[i]);
    }
  }
  return lines;
}

bool Selected(const MemberRecord& member, Selection selection, int thisYear) {
  switch (selection) {
    case Selection::All: return true;
    // Strictly above zero: members in credit, whose amount is negative, get no letter.
    case Selection::OweMoney: return member.owed > 0.0f;
    case Selection::NotRentedThisYear: {
      // A member who never rented ("NEW") is included.
      const std::string_view used = TextOf(member.lastUsed);
      // The year is read from character 11 onwards. The length test comes first because substr
      // throws when the position lies beyond the end of the text.
      return !(used.size() > 11 && ParseDecimal(used.substr(11)) == thisYear);
    }
  }
  return true;
}

// One member's letter. A text line wider than the page goes on in the rows
// below it; a text too long for the page goes on over the next pages from
// their first body row, and the signature block is never split. The first
// row of each page is always used, so every page moves on.
class LetterPages {
 public:
  LetterPages(const MemberRecord& member, const std::string& date, const std::vector<std::string>& lines)
      : member_(member), date_(date), lines_(lines) {}

  void operator()(PrintPage& page) {
    int row = kFirstBodyRow;
    if (page.PageNumber() == 1) {
      const int h = DrawLetterHead(page, member_, date_);
      page.DrawRow(h + 4, Salutation(member_));
      row = h + 6;
      for (const std::string& line : lines_)
        for (const std::string_view part : WrappedRows(line, page.Width(), [&](std::string_view text) {
               return page.TextWidth(text);
             }))
          rows_.push_back(part);
    }
    const int first = row;
    for (; next_ < rows_.size(); ++next_) {
      if (row > first && !page.RowFits(row)) {
        page.NextPage();
        return;
      }
      page.DrawRow(row++, rows_[next_]);
    }
    if (row > first && !page.RowFits(row + 1 + kSignatureLastRow)) {
      page.NextPage();
      return;
    }
    DrawSignature(page, row + 1);
  }

 private:
  const MemberRecord& member_;
  const std::string& date_;
  const std::vector<std::string>& lines_;
  std::vector<std::string_view> rows_;  // parts of lines_, as printed
  std::size_t next_ = 0;                // the first row not yet printed
};

}  // namespace

void Mailmerge(Shop& shop, Ui& ui) {
  const IndexPairs& pairs = shop.members.index.pairs;
  const std::int32_t highest = pairs.empty() || !IsLiveNumber(pairs.back().number) ? 0 : pairs.back().number;

  DialogModel dialog;
  dialog.resourceId = kBodyEditDialog;
  dialog.caption = "Mailmerge";
  // The frame's label, over the text it frames.
  const std::string frame = "Type text to go between 'Dear .. Yours sincerely'";
  dialog.AddText(kFrameId, "", frame, static_cast<int>(frame.size()));
  dialog.AddMultiLine(kTextId, "", "", kMailmergeTextChars);
  dialog.AddField(kStartId, "Start member", "1", 10, false);
  dialog.AddField(kEndId, "End member", Format("%d", highest), 10, false);
  dialog.AddRadio(kAllId, "All", kSelectionGroup, true);
  dialog.AddRadio(kOweMoneyId, "Owe money", kSelectionGroup, false);
  dialog.AddRadio(kNotThisYearId, "Not rented this year", kSelectionGroup, false);
  dialog.AddButton(kOkId, "OK", true);
  dialog.AddButton(kCancelId, "Cancel");
  CloseOnlyWithNumbers(dialog, EntryRulesOf(shop),
                       {{kStartId, NumberKind::Whole, Signs::None}, {kEndId, NumberKind::Whole, Signs::None}}, {kOkId});
  dialog.layout.Rows("Letter", {kFrameId, kTextId});
  dialog.layout.Rows({}, {kStartId, kEndId});
  dialog.layout.Rows({}, {kAllId, kOweMoneyId, kNotThisYearId}).Beside();
  dialog.layout.focus = kTextId;
  if (ui.RunDialog(dialog) != kOkId) return;

  const std::vector<std::string> lines = TextLines(dialog.Text(kTextId));
  const std::int32_t start = ParseDecimal(dialog.Text(kStartId));
  const std::int32_t end = ParseDecimal(dialog.Text(kEndId));
  const std::optional<int> chosen = dialog.CheckedRadio(kSelectionGroup);
  const Selection selection = chosen == kOweMoneyId     ? Selection::OweMoney
                              : chosen == kNotThisYearId ? Selection::NotRentedThisYear
                                                         : Selection::All;
  if (start < 1 || end < start) return;

  CancellablePrinting printing(ui);
  if (!printing.HasPrinter()) return;
  // The numbers of the range that are in the index, in ascending order.
  const std::size_t first = FindEntry(shop.members.index, start).position;
  const std::size_t last = end == std::numeric_limits<std::int32_t>::max()
                               ? pairs.size()
                               : FindEntry(shop.members.index, end + 1).position;
  ProgressReport progress(ui, "Mailmerge", static_cast<long long>(last > first ? last - first : 0));
  for (std::size_t at = first; at < pairs.size(); ++at) {
    const IndexPair pair = pairs[at];
    if (pair.number > end) break;
    progress.Step(static_cast<long long>(at - first));
    MemberRecord& member = shop.members.current;
    const Status read = ReadRecordAt(shop.File(RecordKind<MemberRecord>::kFileName), pair.slot, member);
    if (!read && read.Operation() == FileOp::Open) {
      ui.Message(RecordKind<MemberRecord>::kNotPresent, "Fatal error");
      return;
    }
    if (!read) continue;
    shop.members.currentSlot = pair.slot;
    if (!Selected(member, selection, shop.startUpTime.year)) continue;
    const std::string date = DateText(shop);
    LetterPages pages(member, date, lines);
    printing.RunDocument(kListDocument, std::ref(pages), JobName(Format("Letter to member %d", member.number)));
    if (printing.Cancelled()) return;
  }
}

}  // namespace ct
