#pragma once
// The columns of a printed list as the careful layout draws them: a row of
// headings over the lines, each column as wide as given and two blanks apart,
// amounts right-aligned so that the pence stand under each other. The print
// font is of fixed pitch, so characters are columns.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct PrintedColumn {
  std::string_view heading;
  int width = 0;  // in characters; a longer text pushes the rest of its line on
  bool amount = false;
};

// The cells in their columns, without blanks at the end.
std::string ColumnLine(std::span<const PrintedColumn> columns, const std::vector<std::string>& cells);
// The headings in the same columns, an amount's heading over its right edge.
std::string ColumnHeadings(std::span<const PrintedColumn> columns);

}  // namespace ct
