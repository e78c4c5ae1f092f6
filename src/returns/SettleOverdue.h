#pragma once
// Settling what a member owes after a return: the overdue charges and any
// balance the member already had, paid, left owed or allocated.

#include "core/Clock.h"
#include "platform/CarefulNumbers.h"
#include "returns/OverdueCharge.h"
#include "returns/SettlementValues.h"

namespace ct {

struct Shop;
struct DialogModel;
struct MemberRecord;
class Ui;

// The dialog of the charges with the member, its balance already in `values`;
// its amend button settles into `values`. Under careful entry, Cancel asks
// before it leaves the total due on the member's account.
DialogModel SettlementDialog(const MemberRecord& member, const OverdueRows& rows, SettlementValues& values,
                             EntryRules rules);

// Folds the member's balance into the charges, shows the PRE-RENTAL DEBT /
// OVERDUE dialog and settles the total due into the member's balance and
// today's takings; then logs the settlement, stamped with the reading taken
// as it began, and saves the block. The caller writes the member record
// afterwards.
void SettleOverdue(Shop& shop, Ui& ui, MemberRecord& member, const OverdueRows& rows, const ClockReading& stamped);

}  // namespace ct
