#pragma once
// "Film records: 120" or "Film records: 120 (3 deleted)": the counts line of
// the summary and of the commands that add records.

#include <string>

#include "core/FixedText.h"

namespace ct {

inline std::string RecordCountLine(const char* what, int recordCount, int deletedCount) {
  if (deletedCount == 0) return Format("%s records: %d", what, recordCount);
  return Format("%s records: %d (%d deleted)", what, recordCount, deletedCount);
}

}  // namespace ct
