#include <gtest/gtest.h>

#include <random>

#include "lists/ExchangeSort.h"

namespace ct {
namespace {

// The sort as the alphabetical files define it, pair by pair.
void PlainExchangeSort(std::vector<std::pair<std::uint32_t, int>>& items) {
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[i].first > items[j].first) std::swap(items[i], items[j]);
}

TEST(ExchangeSort, LeavesEqualRanksInTheOrderThePlainSortLeaves) {
  std::mt19937 random(1998);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t n = random() % 40;
    const std::uint32_t ranks = 1 + random() % 8;  // many equal ranks
    std::vector<std::pair<std::uint32_t, int>> items(n);
    for (std::size_t k = 0; k < n; ++k) items[k] = {static_cast<std::uint32_t>(random() % ranks), static_cast<int>(k)};
    auto expected = items;
    PlainExchangeSort(expected);
    ExchangeSort(items);
    ASSERT_EQ(items, expected) << "round " << round;
  }
}

TEST(ExchangeSort, SmithSmithSmart) {
  // Slot order SMITH (0), SMITH (1), SMART (2): SMART, then the second SMITH.
  std::vector<std::pair<std::uint32_t, int>> items = {{1, 0}, {1, 1}, {0, 2}};
  ExchangeSort(items);
  EXPECT_EQ(items, (std::vector<std::pair<std::uint32_t, int>>{{0, 2}, {1, 1}, {1, 0}}));
}

}  // namespace
}  // namespace ct
