#pragma once
// The current member's items on hire.

namespace ct {

struct Shop;
class Ui;

void ShowCurrentItems(Shop& shop, Ui& ui);

}  // namespace ct
