#pragma once
// "Enter the member number (Enter to find):", the question of the commands that
// change one member: a number is looked up without showing the member, an
// answer that is no number starts the name search with FIND MEMBER.

#include <cstdint>

namespace ct {

struct Shop;
class Ui;

// The number of the member made current, or 0 when none was found or the
// operator cancelled.
std::int32_t AskForMember(Shop& shop, Ui& ui);

}  // namespace ct
