#pragma once
// The stock lines in the list window (1022): every live line in number order.

namespace ct {

struct Shop;
class Ui;

void ShowStockList(Shop& shop, Ui& ui);

}  // namespace ct
