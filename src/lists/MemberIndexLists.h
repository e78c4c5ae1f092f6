#pragma once
// The member lists that follow the member index: 1011, 1013, 1014, 1015, 1095.

namespace ct {

struct Shop;
class Ui;

void ShowMemberIndexList(Shop& shop, Ui& ui, int kind);

}  // namespace ct
