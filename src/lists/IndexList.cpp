/*
 * Runs any index list on screen: it settles the start number and the answer, builds a selection
 * from them and hands an IndexWalk to the paged window. The walk passes over slots the facts rule
 * out, then tests each record it reads before writing its rows.
 */
#include "lists/IndexList.h"

#include <cstdint>
#include <optional>
#include <string>

#include "data/IndexWalk.h"
#include "platform/StartNumberPrompt.h"
#include "shop/CarefulEntry.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
void ShowIndexList(Shop& shop, Ui& ui, const IndexList<Record>& list) {
  RecordFile<Record>& file = ListRecord<Record>::File(shop);
  std::int32_t start = 1;
  if (list.asksStartNumber) {
    const std::optional<std::int32_t> asked = AskStartNumber(ui, EntryRulesOf(shop), "List from number:");
    if (!asked) return;
    start = *asked;
  }
  const IndexPosition from = FindEntry(file.index, start);
  // A start with no entry to begin from, as in an empty index, ends the command before the
  // question is put.
  if (from.position >= file.index.pairs.size()) return;

  std::optional<ListAnswer> answer = AskListQuestion(shop, ui, list.question);
  if (!answer) return;
  // The title takes the answer's text before the answer is moved into the selection below.
  std::string title(list.title);
  if (list.answerInTitle) title += answer->text;
  const SelectionOf<Record> selection{list.selects, std::move(*answer)};
  IndexWalkOptions options{.access = ListRecord<Record>::kWalkAccess};
  // The callbacks below refer to this reading, the selection and the file, so the walk must not
  // outlive this call.
  ClockReading pageReading{};
  if (selection.DecidedByFacts()) {
    // The slots' facts pass over what the list does not take, so the few
    // records it does are read by position.
    options.access = RecordReader::Access::Positioned;
    // One stored reading serves the filter for slot after slot, so the clock is not read again for
    // each.
    if (selection.ReadsClock()) options.pageStart = [&pageReading](Shop& s) { pageReading = ReadClock(s); };
    options.marked = selection.MarkedSlots(file.facts);
    // A slot beyond the known facts is let through, and its record decides: with 500 known slots,
    // slot 500 is read. A negative slot becomes a huge number in the cast and passes likewise.
    options.filter = [&selection, &file, &pageReading](Shop& s, std::int32_t slot) {
      return static_cast<std::size_t>(slot) >= KnownSlots(file.facts) ||
             selection.MayTake(s, pageReading, file.facts, slot);
    };
  }
  IndexWalk<Record> walk(
      file, from.position,
      [&selection, rows = list.rows](Shop& s, const Record& record, ListRows& out) {
        // A refused record returns true, meaning handled with nothing to add; false would say that
        // its rows did not fit on the page.
        return !selection.Selects(s, record) || rows(s, record, out);
      },
      std::move(options));
  ShowPagedList(shop, ui, title, walk, list.headings);
}

template void ShowIndexList(Shop&, Ui&, const IndexList<MemberRecord>&);
template void ShowIndexList(Shop&, Ui&, const IndexList<FilmRecord>&);

}  // namespace ct
