#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/LargeArrayAllocator.h"

namespace ct {
namespace {

// Small blocks come from the heap, large ones are mapped on a 2 MiB boundary;
// both must hold what is written through the whole of them.
TEST(LargeArrayAllocator, SmallAndLargeBlocksHoldTheirWholeSize) {
  LargeArrayAllocator<std::int32_t> allocator;
  for (std::size_t n : {std::size_t{1}, std::size_t{1000}, std::size_t{200'000}, std::size_t{1'000'000}}) {
    SCOPED_TRACE(n);
    std::int32_t* block = allocator.allocate(n);
    ASSERT_NE(block, nullptr);
    if (n * sizeof(std::int32_t) >= (std::size_t{512} << 10)) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::uintptr_t{2} << 20), 0u);
    }
    for (std::size_t i = 0; i < n; ++i) block[i] = static_cast<std::int32_t>(i);
    EXPECT_EQ(block[n - 1], static_cast<std::int32_t>(n - 1));
    allocator.deallocate(block, n);
  }
}

// Growth with an explicit value fills with it, over whatever the storage held.
TEST(LargeArrayAllocator, GrowthWithAValueFillsWithIt) {
  std::vector<std::int32_t, LargeArrayAllocator<std::int32_t>> values(300'000);
  for (auto& v : values) v = -7;
  values.resize(10);
  values.resize(300'000, 0);
  EXPECT_EQ(values[9], -7);
  EXPECT_EQ(values[10], 0);
  EXPECT_EQ(values.back(), 0);
}

}  // namespace
}  // namespace ct
