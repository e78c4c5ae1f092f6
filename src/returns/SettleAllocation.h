#pragma once
// The " Amend / owe total due" button of the settlement dialog: the total due
// written off, part paid, owed, or owed in part, through the "Total due" choices.

#include "returns/SettlementValues.h"

namespace ct {

struct DialogModel;
struct Shop;
class Ui;

inline constexpr int kSettleTotalDueField = 1281;
inline constexpr int kAmendTotalDueButton = 2404;

// The member's balance is 0 here: the settlement has folded it into the total
// due. A choice carried through settles everything and closes the settlement
// dialog; Cancel anywhere returns to it with nothing changed.
// The "Total due" choices.
DialogModel TotalDueDialog();

void AllocateTotalDue(Shop& shop, Ui& ui, DialogModel& settlementDialog, SettlementValues& values);

}  // namespace ct
