#pragma once
// A member who owes money settles it before the items are entered: the DEBT
// dialog (807).

namespace ct {

struct Shop;
struct DialogModel;
class Ui;

// The dialog of the current member's debt.
DialogModel DebtDialog(Shop& shop, Ui& ui);

// Shows the debt and carries out the clerk's choice: takings, the member's
// balance and record, and the paid text and amount of the transaction. False
// when the rental is to end here (what the choice wrote stays).
bool SettleDebtAtRental(Shop& shop, Ui& ui);

}  // namespace ct
