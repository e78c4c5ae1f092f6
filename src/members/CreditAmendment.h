#pragma once
// The manager's direct edit of a member's balance: the amount owed (or, when
// negative, the credit held) is overwritten and the log keeps both figures.

namespace ct {

struct Shop;
class Ui;

void AmendCredit(Shop& shop, Ui& ui);

}  // namespace ct
