#include "print/WrappedRows.h"

namespace ct {
namespace {

// The most characters from the start of `text` that fit in `width`; at least
// one, so that every row moves on.
std::size_t FittingChars(std::string_view text, int width, const TextMeasure& measure) {
  std::size_t fit = 1;
  while (fit < text.size() && measure(text.substr(0, fit + 1)) <= width) ++fit;
  return fit;
}

}  // namespace

std::vector<std::string_view> WrappedRows(std::string_view line, int width, const TextMeasure& measure) {
  std::vector<std::string_view> rows;
  std::string_view rest = line;
  while (measure(rest) > width) {
    const std::size_t fit = FittingChars(rest, width, measure);
    // The last space where the row may end (the one just past the part that
    // fits counts too), and the end of the word before it.
    const std::size_t space = rest.substr(0, fit + 1).find_last_of(' ');
    const std::size_t end = space == std::string_view::npos ? 0 : rest.find_last_not_of(' ', space) + 1;
    if (space == std::string_view::npos || end == 0) {
      rows.push_back(rest.substr(0, fit));
      rest.remove_prefix(fit);
      continue;
    }
    rows.push_back(rest.substr(0, end));
    const std::size_t next = rest.find_first_not_of(' ', space);
    if (next == std::string_view::npos) return rows;
    rest.remove_prefix(next);
  }
  rows.push_back(rest);
  return rows;
}

}  // namespace ct
