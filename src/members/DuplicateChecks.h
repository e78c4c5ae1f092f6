#pragma once
// The new member's duplicate checks in the list window: members with the same
// surname, or a road beginning with the new one.

namespace ct {

struct Shop;
class Ui;

enum class DuplicateCheck { SameSurname, SameRoad };

// For the new member in the current member record, which stays untouched.
void ShowDuplicateCheck(Shop& shop, Ui& ui, DuplicateCheck check);

}  // namespace ct
