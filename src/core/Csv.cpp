#include "core/Csv.h"

namespace ct {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Quoted where a reader would otherwise split or lose it: commas, quotes,
// line breaks, and blanks at either end, which some spreadsheets trim.
bool NeedsQuotes(std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") != std::string_view::npos) return true;
  return !cell.empty() && (cell.front() == ' ' || cell.back() == ' ');
}

}  // namespace

bool CsvReader::Next(CsvRow& row) {
  if (at_ >= text_.size()) return false;
  row.line = line_;
  row.unclosedQuote = false;
  std::size_t cells = 0;
  auto nextCell = [&]() -> std::string& {
    if (row.cells.size() <= cells) row.cells.emplace_back();
    std::string& cell = row.cells[cells++];
    cell.clear();
    return cell;
  };
  std::string* cell = &nextCell();
  bool quoted = false;
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (quoted) {
      if (c == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          cell->push_back('"');
          at_ += 2;
          continue;
        }
        quoted = false;
        ++at_;
        continue;
      }
      // A line break inside quotes belongs to the cell, as a CR LF pair.
      if (c == '\n' || (c == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) ++line_;
      cell->push_back(c);
      ++at_;
      continue;
    }
    if (c == ',') {
      cell = &nextCell();
      ++at_;
      continue;
    }
    if (IsLineEnd(c)) {
      at_ += c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
      ++line_;
      break;
    }
    // A quote opens a quoted part anywhere in the cell; after it the cell goes on.
    if (c == '"') {
      quoted = true;
      ++at_;
      continue;
    }
    // The plain run up to the next comma, line break or quote, in one piece.
    const std::size_t end = text_.find_first_of(",\r\n\"", at_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    cell->append(text_.substr(at_, stop - at_));
    at_ = stop;
  }
  row.unclosedQuote = quoted;
  row.cells.resize(cells);
  return true;
}

void AppendCsvRow(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.push_back(',');
    const std::string& cell = cells[i];
    if (!NeedsQuotes(cell)) {
      out += cell;
      continue;
    }
    out.push_back('"');
    for (char c : cell) {
      if (c == '"') out.push_back('"');
      out.push_back(c);
    }
    out.push_back('"');
  }
  out += "\r\n";
}

}  // namespace ct
