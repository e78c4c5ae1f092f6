#pragma once
// The member-side lists of the list window by list kind.

namespace ct {

struct Shop;
class Ui;

// Every kind that needs nothing from its caller but the shop: 1011 to 1015,
// 1095, 1089, 1080; 1005 for the current member; 1003 and 1004 for the new
// member in the current member record, which they leave untouched. Other
// numbers do nothing.
void ShowMemberList(Shop& shop, Ui& ui, int kind);

// 1012, from the alphabetical file.
void ShowAlphabeticalMemberList(Shop& shop, Ui& ui);

}  // namespace ct
