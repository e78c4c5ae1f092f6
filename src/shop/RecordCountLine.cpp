/*
 * Picks the shorter wording when nothing is deleted, so a zero count never appears in brackets.
 */
#include "shop/RecordCountLine.h"

#include "core/FixedText.h"

namespace ct {

std::string RecordCountLine(const char* what, int recordCount, int deletedCount) {
  if (deletedCount == 0) return Format("%s records: %d", what, recordCount);
  return Format("%s records: %d (%d deleted)", what, recordCount, deletedCount);
}

}  // namespace ct
