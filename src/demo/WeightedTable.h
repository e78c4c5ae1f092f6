#pragma once
// Picks from a table of entries by their `weight`: a running sum built once,
// then a binary search per pick, so large shops stay quick to make.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "demo/DemoRandom.h"

namespace ct::demo {

template <class Entry, std::size_t N>
class WeightedTable {
 public:
  explicit WeightedTable(const Entry (&table)[N]) : table_(table) {
    int sum = 0;
    for (const Entry& entry : table) running_.push_back(sum += entry.weight);
  }
  const Entry& Pick(DemoRandom& random) const {
    const int ticket = random.Below(running_.back());
    return table_[std::upper_bound(running_.begin(), running_.end(), ticket) - running_.begin()];
  }

 private:
  const Entry (&table_)[N];
  std::vector<int> running_;
};

}  // namespace ct::demo
