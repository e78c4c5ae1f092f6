#pragma once
// Finding a member: the two commands that only show one.

namespace ct {

struct Shop;
class Ui;

// Command 1009 (F3): a member by number, shown in MEMBER.
void ShowMemberByNumber(Shop& shop, Ui& ui);
// Command 1010 (F4): the name search at once.
void FindMemberByName(Shop& shop, Ui& ui);

}  // namespace ct
