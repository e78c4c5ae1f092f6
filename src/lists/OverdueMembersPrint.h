#pragma once
// The overdue members in print: each member with an item overdue, with his
// telephone and one line per overdue item.

namespace ct {

struct Shop;
class Ui;

void PrintOverdueMembers(Shop& shop, Ui& ui);

}  // namespace ct
