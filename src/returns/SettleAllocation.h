#pragma once
// The " Amend / owe total due" button of the settlement dialog: the total due
// written off, part paid, owed, or owed in part, through the "Total due" choices.

#include "platform/CarefulNumbers.h"
#include "returns/SettlementValues.h"

namespace ct {

struct DialogModel;
class Ui;

inline constexpr int kSettleTotalDueField = 1281;
inline constexpr int kAmendTotalDueButton = 2404;

// The "Total due" choices; under careful entry none is chosen on opening.
DialogModel TotalDueDialog(EntryRules rules);

// The member's balance is 0 here: the settlement has folded it into the total
// due. A choice carried through is kept in `values` as the settlement and
// closes the settlement dialog; Cancel anywhere returns to it with nothing
// changed.
void AllocateTotalDue(Ui& ui, EntryRules rules, DialogModel& settlementDialog, SettlementValues& values,
                      float balance);

}  // namespace ct
