#pragma once
// Reading and writing one stock line of "mans.dat" at its slot, with the
// messages of the stock commands. The file is opened and closed each time.

#include <cstdint>
#include <optional>

#include "records/StockRecord.h"

namespace ct {

struct Shop;
class Ui;

// The slot of a live line number in the stock index, or nothing.
std::optional<std::int32_t> StockSlot(const Shop& shop, std::int32_t number);

// Reads the line at slot into the current stock record. A failure shows its
// message and leaves the current record as it was.
bool ReadStockLine(Shop& shop, Ui& ui, std::int32_t slot);

// Writes the line over the record at slot, and nothing else of the file; as
// part of the change unit open, if there is one.
bool WriteStockLine(Shop& shop, Ui& ui, std::int32_t slot, const StockRecord& line);

}  // namespace ct
