#pragma once
// The default rental period in days.

namespace ct {

struct Shop;
class Ui;

void SetDefaultRentalPeriod(Shop& shop, Ui& ui);

}  // namespace ct
