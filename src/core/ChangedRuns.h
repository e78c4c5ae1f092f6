#pragma once
// Where two images of the same bytes differ, as runs to write: a record
// changed in a few fields goes to the journal and its file as those fields
// alone, not as the whole record.

#include <cstddef>
#include <string_view>
#include <vector>

namespace ct {

struct ByteRun {
  std::size_t offset = 0;
  std::size_t size = 0;
};

// The runs of `after` that differ from `before` (the same length). Runs
// closer than `joinGap` bytes become one, since each write costs a header of
// about that size in the journal.
std::vector<ByteRun> ChangedRuns(std::string_view before, std::string_view after, std::size_t joinGap);

}  // namespace ct
