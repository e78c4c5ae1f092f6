#pragma once
// The program's start and end on a shop: the data check, the switch-on entry,
// today's reservations, the summary; and at exit the save and the switch-off.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

// False when the program must end at once; nothing is saved at its exit then.
bool StartShop(Shop& shop, Ui& ui, std::string_view commandLine);

// The orderly end: the exit stamp, the save, the switch-off entry (none of
// them after a failed start).
void ShutDownShop(Shop& shop, Ui& ui);

}  // namespace ct
