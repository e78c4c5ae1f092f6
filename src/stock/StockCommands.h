#pragma once
// The stock commands: stock lines and sales.

#include "shop/CommandRow.h"

namespace ct {

CommandTable StockCommands();

}  // namespace ct
