#pragma once
// The RENTAL dialog's ITEM button: one film added to the transaction, found by
// its number or by the first letters of its title, checked free, priced and
// stamped with its hire and due times.

namespace ct {

struct Shop;
struct DialogModel;
struct RentalTransaction;
class Ui;

// Every refusal is a message box and leaves the transaction as it was; an
// empty or negative film number finishes the transaction instead.
void EnterItem(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog);

}  // namespace ct
