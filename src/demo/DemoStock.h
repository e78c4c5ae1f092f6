#pragma once
// The sundries on the counter: sweets, drinks, blank tapes and accessories.
// The same lines in every demo shop, whatever its size; two are running low
// and one has been given up (a deleted line).

#include <vector>

#include "records/StockRecord.h"

namespace ct::demo {

std::vector<StockRecord> DemoStockLines();

}  // namespace ct::demo
