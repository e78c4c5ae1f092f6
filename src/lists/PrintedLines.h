#pragma once
// What the printed lists share: where a page resumes in an index, and the
// lines of a page drawn one a row.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/RecordIndex.h"

namespace ct {

class PrintPage;

// The first pair whose number is above `last`, the last number examined.
inline IndexPairs::const_iterator PairAfter(const IndexPairs& pairs, std::int32_t last) {
  return std::upper_bound(pairs.begin(), pairs.end(), last,
                          [](std::int32_t number, const IndexPair& pair) { return number < pair.number; });
}

// Draws the lines `next` gives from the first body row, under a row of column
// headings when there are any. The page asks for the next one as soon as a
// row does not fit, even after the last line: the closing line then opens it.
// Otherwise the closing line ends this page once `next` gives none.
void DrawLines(PrintPage& page, const std::function<std::optional<std::string>()>& next,
               std::string_view headings = {});

}  // namespace ct
