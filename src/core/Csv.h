#pragma once
// Comma-separated text as RFC 4180 has it and spreadsheets write it: cells
// between commas, a cell in double quotes when it holds a comma, a quote
// ("" inside) or a line break, rows ending CR LF. Rows ending in a bare LF
// or CR are read as well.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct CsvRow {
  std::vector<std::string> cells;  // as in the file, quoting undone
  int line = 0;                    // the line the row starts on, the first line being 1
  bool unclosedQuote = false;      // a quoted cell ran to the end of the text
};

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  // The next row; false at the end of the text. A line with nothing on it is
  // a row of one empty cell.
  bool Next(CsvRow& row);
  // How far the reading has come, in bytes.
  std::size_t Position() const { return at_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// Appends the cells as one row and its CR LF, quoting the cells that need it.
void AppendCsvRow(std::string& out, const std::vector<std::string>& cells);

}  // namespace ct
