#pragma once
// Finding a member: the two commands that only show one, and the lookup every
// other member command asks through.

#include <cstdint>
#include <string_view>

namespace ct {

struct Shop;
class Ui;

inline constexpr std::string_view kMemberQuestion = "Enter the member number (Enter to find):";

// Asks the question (initial text "1"): a number is looked up without showing
// the member, an empty answer leads to the name search and FIND MEMBER. The
// number of the member made current, or 0 for none (Cancel, not found).
std::int32_t LookUpMember(Shop& shop, Ui& ui, std::string_view question = kMemberQuestion);

// Command 1009 (F3): a member by number, shown in MEMBER.
void ShowMemberByNumber(Shop& shop, Ui& ui);
// Command 1010 (F4): the name search at once.
void FindMemberByName(Shop& shop, Ui& ui);

}  // namespace ct
