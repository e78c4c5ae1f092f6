#pragma once
// The return deadline: the time of day by which a hired item is due back.

namespace ct {

struct Shop;
class Ui;

void SetReturnDeadline(Shop& shop, Ui& ui);

}  // namespace ct
