#pragma once
// "Film records: 120" or "Film records: 120 (3 deleted)": the counts line of
// the summary and of the commands that add records.

#include <string>

namespace ct {

std::string RecordCountLine(const char* what, int recordCount, int deletedCount);

}  // namespace ct
