/*
 * Lays out cells as one line of fixed-width text; headings take the same path as the lines, so
 * both share their padding.
 */
#include "print/PrintedColumns.h"

#include <cstddef>

namespace ct {

std::string ColumnLine(std::span<const PrintedColumn> columns, const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string_view cell = c < cells.size() ? std::string_view(cells[c]) : std::string_view();
    const std::size_t width = static_cast<std::size_t>(columns[c].width);
    // The test keeps the unsigned subtraction from wrapping when a cell is wider than its column.
    const std::size_t fill = cell.size() < width ? width - cell.size() : 0;
    if (c > 0) line += "  ";
    if (columns[c].amount) line.append(fill, ' ');
    line += cell;
    if (!columns[c].amount) line.append(fill, ' ');
  }
  // For an all-blank line the search gives npos, and npos + 1 is 0, so everything is erased.
  line.erase(line.find_last_not_of(' ') + 1);  // empty last cells leave no blanks behind
  return line;
}

std::string ColumnHeadings(std::span<const PrintedColumn> columns) {
  std::vector<std::string> headings;
  for (const PrintedColumn& column : columns) headings.emplace_back(column.heading);
  return ColumnLine(columns, headings);
}

}  // namespace ct
