/*
 * Draws a page of lines pulled one at a time from the caller, who must keep the place in the list,
 * as nothing here lasts between pages.
 */
#include "lists/PrintedLines.h"

#include "print/PageLayout.h"
#include "print/PrintJob.h"

namespace ct {

void DrawLines(PrintPage& page, const std::function<std::optional<std::string>()>& next,
               std::string_view headings) {
  int row = kFirstBodyRow;
  if (!headings.empty()) page.DrawRow(row++, headings);
  while (const std::optional<std::string> line = next()) {
    page.DrawRow(row, *line);
    if (!page.RowFits(++row)) {
      page.NextPage();
      return;
    }
  }
  page.DrawClosingLine(row);
}

}  // namespace ct
