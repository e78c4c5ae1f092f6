/*
 * Builds the header line that tops a printed page.
 */
#include "print/PageLayout.h"

#include "core/FixedText.h"

namespace ct {

std::string PageHeader(std::string_view title, const ClockReading& startUp, int pageNumber) {
  // The copy gives %s a terminated string, which a string_view does not promise.
  const std::string heading(title);
  return Format("%s%02d/%02d/%d      Page: %d", heading.c_str(), startUp.day, startUp.month, startUp.year,
                pageNumber);
}

}  // namespace ct
