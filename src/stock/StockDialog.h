#pragma once
// The STOCK dialog (816): a stock line's six fields, for a new line, an
// amendment, or the confirmation of a sale.

#include <cstdint>

#include "platform/CarefulNumbers.h"
#include "records/StockRecord.h"

namespace ct {

class Ui;

enum class StockDialogMode {
  New,    // "New stock line": the fields are typed, the focus starts on the number
  Amend,  // "Amend stock": the same fields, the focus starts on the description
  Sale,   // "Sale of stock": shows the items sold, the unit price and the total
};

struct StockSaleFigures {
  std::int32_t items = 0;
  float total = 0;
};

// New and Amend: OK takes all six fields back into the line (under careful
// entry only once the number fields hold numbers). Sale: the fields are shown
// only, and OK confirms. False on Cancel, the line unchanged.
bool RunStockDialog(Ui& ui, EntryRules rules, StockDialogMode mode, StockRecord& line,
                    const StockSaleFigures& sale = {});

}  // namespace ct
