/*
 * Pairs each stock command number with the function that carries it out, and hands the pairs out
 * as one table for dispatch.
 */
#include "stock/StockCommands.h"

#include "shop/CommandNumbers.h"
#include "stock/StockLines.h"
#include "stock/StockSale.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kNewStockLine, NewStockLine},
    {command::kAmendStockLine, AmendStockLine},
    {command::kDeleteStockLine, DeleteStockLine},
    {command::kStockSale, SellStock},
};

}  // namespace

CommandTable StockCommands() { return kCommands; }

}  // namespace ct
