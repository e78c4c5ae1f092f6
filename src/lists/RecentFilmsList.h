#pragma once
// The twelve films rented or returned most recently (the returns: F6).

namespace ct {

struct Shop;
class Ui;

void ShowRecentRentals(Shop& shop, Ui& ui);
void ShowRecentReturns(Shop& shop, Ui& ui);

}  // namespace ct
