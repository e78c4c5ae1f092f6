#pragma once
// Films coming back: the return button and the key 2.

namespace ct {

struct Shop;
class Ui;

// Asks for one returned film, shows all the films its member has on hire, and
// takes back the ones ticked: each late one is charged for its overdue days,
// and what the member owes is settled before the member record is written.
void RunReturn(Shop& shop, Ui& ui);

}  // namespace ct
