#pragma once
// The stock lines of "mans.dat": a new line, an amendment, a deletion.

namespace ct {

struct Shop;
class Ui;

void NewStockLine(Shop& shop, Ui& ui);     // command 1008
void AmendStockLine(Shop& shop, Ui& ui);   // command 1055
void DeleteStockLine(Shop& shop, Ui& ui);  // command 1074

}  // namespace ct
