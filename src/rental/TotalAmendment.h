#pragma once
// The RENTAL dialog's "Amend / Owe total" button: the transaction settled
// otherwise than by paying its total (dialog 808).

#include "platform/CarefulNumbers.h"

namespace ct {

struct Shop;
struct DialogModel;
struct RentalTransaction;
class Ui;

// The choices of the amendment.
DialogModel AmendTotalDialog(EntryRules rules);

// With no item entered it only closes the rental dialog, abandoning the
// rental. Otherwise a confirmed choice changes the total, the member's balance
// and the takings and closes the dialog as settled; Cancel at any question
// goes back to the dialog.
void AmendTotal(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& rentalDialog);

}  // namespace ct
