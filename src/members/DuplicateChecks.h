#pragma once
// The new member's duplicate checks in the list window: members with the same
// surname (list kind 1003) or a road beginning with the new one (1004).

namespace ct {

struct Shop;
class Ui;

// For the new member in the current member record, which stays untouched.
void ShowDuplicateCheck(Shop& shop, Ui& ui, int kind);

}  // namespace ct
