#pragma once
// One stock line of mans.dat, exactly as it lies in the file.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ct {

static_assert(std::endian::native == std::endian::little, "the record files are little-endian");

#pragma pack(push, 1)
struct StockRecord {
  std::int32_t number;  // line number 1..2,000,000,000; negative = deleted
  char description[42];
  std::int32_t quantity;
  std::int32_t reorderQuantity;  // a sale leaving fewer items than this gives a hint
  float cost;                    // of one item, pounds
  float price;                   // of one item, pounds
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<StockRecord> && std::is_standard_layout_v<StockRecord>);
static_assert(sizeof(StockRecord) == 62);
static_assert(offsetof(StockRecord, number) == 0);
static_assert(offsetof(StockRecord, description) == 4);
static_assert(offsetof(StockRecord, quantity) == 46);
static_assert(offsetof(StockRecord, reorderQuantity) == 50);
static_assert(offsetof(StockRecord, cost) == 54);
static_assert(offsetof(StockRecord, price) == 58);

}  // namespace ct
