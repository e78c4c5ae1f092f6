#pragma once
// The stock lines, every live line in number order: in the list window, and
// in print from a number.

namespace ct {

struct Shop;
class Ui;

void ShowStockList(Shop& shop, Ui& ui);
void PrintStockList(Shop& shop, Ui& ui);

}  // namespace ct
