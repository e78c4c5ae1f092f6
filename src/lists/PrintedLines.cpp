#include "lists/PrintedLines.h"

#include "print/PageLayout.h"
#include "print/PrintJob.h"

namespace ct {

void DrawLines(PrintPage& page, const std::function<std::optional<std::string>()>& next) {
  int row = kFirstBodyRow;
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
