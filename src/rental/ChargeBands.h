#pragma once
// The band prices and the category codes, edited in dialog 812.

namespace ct {

struct Shop;
class Ui;

void EditChargeBands(Shop& shop, Ui& ui);
void EditCategoryCodes(Shop& shop, Ui& ui);

}  // namespace ct
