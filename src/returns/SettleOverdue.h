#pragma once
// Settling what a member owes after a return: the overdue charges and any
// balance the member already had, paid, left owed or allocated.

#include "returns/OverdueCharge.h"
#include "returns/SettlementValues.h"

namespace ct {

struct Shop;
struct DialogModel;
class Ui;

// The dialog of the charges with the current member, its balance already in
// `values`; its amend button settles into `values`.
DialogModel SettlementDialog(Shop& shop, const OverdueRows& rows, SettlementValues& values);

// Folds the current member's balance into the charges, shows the PRE-RENTAL
// DEBT / OVERDUE dialog and settles the total due into the member's balance and
// today's takings; then logs the settlement and saves the block. The caller
// writes the member record afterwards.
void SettleOverdue(Shop& shop, Ui& ui, const OverdueRows& rows);

}  // namespace ct
