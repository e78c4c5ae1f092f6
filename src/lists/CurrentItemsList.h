#pragma once
// The current member's items on hire (list kind 1005).

namespace ct {

struct Shop;
class Ui;

void ShowCurrentItems(Shop& shop, Ui& ui);

}  // namespace ct
