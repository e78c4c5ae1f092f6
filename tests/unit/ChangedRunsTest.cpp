/*
 * Checks that ChangedRuns reports where two texts of equal length differ, as offsets and sizes in
 * rising order, joining differences that lie close together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChangedRuns.h"

namespace ct {
namespace {

TEST(ChangedRuns, TheDifferingBytesAsRunsJoinedAcrossShortGaps) {
  struct Case {
    const char* name;
    std::string after;
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // offset, size
  };
  const std::string before = "0123456789abcdefghij";
  // With a join of 3, differences at 1 and 4 have two equal bytes between them and become one run
  // of size 4, equal bytes included. At 1 and 5 the gap is three, so two runs remain.
  const Case cases[] = {
      {"equal", before, {}},
      {"first byte", "X123456789abcdefghij", {{0, 1}}},
      {"last byte", "0123456789abcdefghiX", {{19, 1}}},
      {"one run", "012XXX6789abcdefghij", {{3, 3}}},
      {"far apart", "0X23456789abcdefgXij", {{1, 1}, {17, 1}}},
      {"gap under the join", "0X23X56789abcdefghij", {{1, 4}}},
      {"gap of the join", "0X234X6789abcdefghij", {{1, 1}, {5, 1}}},
      {"all", "XXXXXXXXXXXXXXXXXXXX", {{0, 20}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::size_t, std::size_t>> got;
    for (const ByteRun& run : ChangedRuns(before, c.after, 3)) got.emplace_back(run.offset, run.size);
    EXPECT_EQ(got, c.runs) << c.name;
  }
}

}  // namespace
}  // namespace ct
