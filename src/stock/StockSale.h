#pragma once
// Selling items from a stock line at the counter.

namespace ct {

struct Shop;
class Ui;

// Command 1097: the line, the number of items, the confirmation; then the
// line's quantity goes down, the sale is logged and its total taken.
void SellStock(Shop& shop, Ui& ui);

}  // namespace ct
