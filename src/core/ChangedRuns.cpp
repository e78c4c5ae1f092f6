/*
 * Walks both images once, so the runs come out in ascending order and never overlap.
 */
#include "core/ChangedRuns.h"

namespace ct {

std::vector<ByteRun> ChangedRuns(std::string_view before, std::string_view after, std::size_t joinGap) {
  std::vector<ByteRun> runs;
  const std::size_t size = before.size() < after.size() ? before.size() : after.size();
  for (std::size_t at = 0; at < size; ++at) {
    if (before[at] == after[at]) continue;
    std::size_t end = at + 1;
    while (end < size && before[end] != after[end]) ++end;
    // With a joinGap of 4, a run ending at 2 takes in a difference at 5 but not at 6.
    if (!runs.empty() && at - (runs.back().offset + runs.back().size) < joinGap)
      runs.back().size = end - runs.back().offset;
    else
      runs.push_back({at, end - at});
    at = end;
  }
  return runs;
}

}  // namespace ct
