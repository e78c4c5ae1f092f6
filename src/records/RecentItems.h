#pragma once
// The short histories the records and the block keep, oldest entry first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace ct {

// Every entry moves one place towards the oldest end, which loses its entry.
template <std::size_t N>
void PushNewest(std::int32_t (&oldestFirst)[N], std::int32_t newest) {
  std::move(std::begin(oldestFirst) + 1, std::end(oldestFirst), std::begin(oldestFirst));
  oldestFirst[N - 1] = newest;
}

}  // namespace ct
