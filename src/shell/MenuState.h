#pragma once
// What the menu shows each time it opens: which items are grey and which ticked.

namespace ct {

struct Shop;

// Grey when the number names no command, while password control is On for
// the commands it guards, and while a command's condition says no (the undo
// of a return waits for its option).
bool IsMenuItemEnabled(const Shop& shop, int command);
// As the command's row reads the shop: "Multiply by days", for one, is ticked
// while noDayMultiply is 0.
bool IsMenuItemTicked(const Shop& shop, int command);

}  // namespace ct
