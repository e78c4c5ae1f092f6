#pragma once
// A member who owes money settles it before the items are entered: the DEBT
// dialog (807).

namespace ct {

struct Shop;
struct DialogModel;
struct MemberRecord;
struct RentalTransaction;
class Ui;

// The dialog of the member's debt.
DialogModel DebtDialog(Shop& shop, Ui& ui, const MemberRecord& member);

// Shows the debt of the transaction's member and carries out the clerk's
// choice: takings, the member's balance and record, and the paid text and
// amount of the transaction. False when the rental is to end here, with
// nothing changed.
bool SettleDebtAtRental(Shop& shop, Ui& ui, RentalTransaction& rental);

}  // namespace ct
