#pragma once
// The exchange sort that fixes the order of equal names in the alphabetical
// files: for i from 0, for j from i + 1, exchange items i and j whenever i's
// rank is greater. Its result among equal ranks is not that of a stable sort,
// so it is reproduced step for step: but only the exchanges are visited, each
// found through a tree of range minima, instead of every pair (i, j).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ct {

// Sorts `items` (pairs of rank and payload) exactly as the exchange sort does.
template <class Payload>
void ExchangeSort(std::vector<std::pair<std::uint32_t, Payload>>& items) {
  const std::size_t n = items.size();
  if (n < 2) return;
  std::size_t leaves = 1;
  while (leaves < n) leaves *= 2;
  constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::vector<std::uint32_t> tree(2 * leaves, kNone);  // minimum rank below each node
  for (std::size_t k = 0; k < n; ++k) tree[leaves + k] = items[k].first;
  for (std::size_t node = leaves - 1; node >= 1; --node) tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);

  auto set = [&](std::size_t k, std::uint32_t rank) {
    std::size_t node = leaves + k;
    tree[node] = rank;
    for (node /= 2; node >= 1; node /= 2) tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
  };
  // The first position at or after `from` whose rank is below `rank`, or n.
  auto firstBelow = [&](std::size_t from, std::uint32_t rank) -> std::size_t {
    if (from >= n) return n;
    std::size_t node = leaves + from;
    if (tree[node] < rank) return from;
    // Climb until a right sibling holds a smaller rank, then descend into it.
    while (true) {
      if (node == 1) return n;
      if (node % 2 == 0 && tree[node + 1] < rank) {
        node += 1;
        break;
      }
      node /= 2;
    }
    while (node < leaves) node = tree[2 * node] < rank ? 2 * node : 2 * node + 1;
    return node - leaves < n ? node - leaves : n;
  };

  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::size_t j = i;
    while ((j = firstBelow(j + 1, items[i].first)) < n) {
      std::swap(items[i], items[j]);
      set(j, items[j].first);
    }
  }
}

}  // namespace ct
