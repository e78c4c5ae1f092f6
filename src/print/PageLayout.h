#pragma once
// The rows of a printed page: row r lies at y = r x line height, the header on
// row 0, the body from row 2, and a row fits while r x (line height + 2) stays
// within the printable height.

#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/FixedText.h"

namespace ct {

inline constexpr int kHeaderRow = 0;
inline constexpr int kFirstBodyRow = 2;
inline constexpr std::string_view kEndOutput = "End output.";

// The fit test counts two device units more per row than the rows are apart.
constexpr bool RowFits(int row, int lineHeight, int printableHeight) {
  return static_cast<long long>(row) * (static_cast<long long>(lineHeight) + 2) <= printableHeight;
}

// "%s%02d/%02d/%d      Page: %d": the title (which ends in ": "), the
// start-up date and the page number.
inline std::string PageHeader(std::string_view title, const ClockReading& startUp, int pageNumber) {
  const std::string heading(title);
  return Format("%s%02d/%02d/%d      Page: %d", heading.c_str(), startUp.day, startUp.month, startUp.year,
                pageNumber);
}

}  // namespace ct
