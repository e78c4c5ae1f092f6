/*
 * Runs any printed index list: it asks for the start number and the answer, fixes the layout, and
 * gives PrintJob an IndexPages that produces the lines as the job needs them. Cancelling either
 * question returns before a job is begun.
 */
#include "lists/IndexListPrint.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "lists/IndexPages.h"
#include "platform/StartNumberPrompt.h"
#include "print/DocumentNames.h"
#include "shop/CarefulEntry.h"

namespace ct {

template <class Record>
void PrintIndexList(Shop& shop, Ui& ui, const PrintedList<Record>& list) {
  std::int32_t start = 1;
  if (!list.startQuestion.empty()) {
    const std::optional<std::int32_t> asked = AskStartNumber(ui, EntryRulesOf(shop), list.startQuestion);
    if (!asked) return;
    start = *asked;
  }
  std::optional<ListAnswer> answer = AskListQuestion(shop, ui, list.question);
  if (!answer) return;
  const SelectionOf<Record> selection{list.selects, std::move(*answer)};
  // The layout is chosen once for the whole job, so the page headings and the lines below them
  // cannot disagree.
  const bool inColumns = list.cells && CarefulEntry(shop);
  IndexPages<Record> pages(
      shop, ui, ListRecord<Record>::File(shop), list.heading, start,
      [&shop, &selection, &list, inColumns](Record& record) -> std::optional<std::string> {
        // An empty optional marks a record that gets no line, which differs from an empty line.
        if (!selection.Selects(shop, record)) return std::nullopt;
        return inColumns ? ColumnLine(list.columns, list.cells(shop, record)) : list.line(shop, record);
      },
      inColumns ? ColumnHeadings(list.columns) : std::string());
  // std::ref makes the job work on this one IndexPages object and not on a copy; it stays alive
  // here throughout the call.
  PrintJob(ui, kListDocument, std::ref(pages), JobName(list.heading));
}

template void PrintIndexList(Shop&, Ui&, const PrintedList<MemberRecord>&);
template void PrintIndexList(Shop&, Ui&, const PrintedList<FilmRecord>&);

}  // namespace ct
