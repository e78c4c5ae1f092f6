#include "stock/StockCommands.h"

#include "shop/CommandNumbers.h"

namespace ct {

CommandTable StockCommands() { return {}; }

}  // namespace ct
