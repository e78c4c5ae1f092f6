#pragma once
// Finding a member: the two commands that only show one, and the question of
// the commands that change one.

#include <cstdint>

namespace ct {

struct Shop;
class Ui;

// Command 1009 (F3): a member by number, shown in MEMBER.
void ShowMemberByNumber(Shop& shop, Ui& ui);
// Command 1010 (F4): the name search at once.
void FindMemberByName(Shop& shop, Ui& ui);

// "Enter the member number (Enter to find):": a number is looked up without
// showing the member, an answer that is no number starts the name search with
// FIND MEMBER. The number of the member made current, or 0 when none was found
// or the operator cancelled.
std::int32_t AskForMember(Shop& shop, Ui& ui);

}  // namespace ct
