#pragma once
// What the menu shows each time it opens: which items are grey and which ticked.

namespace ct {

struct Shop;

// Grey when the command's work is not built, or while password control is On
// for the commands it guards.
bool IsMenuItemEnabled(const Shop& shop, int command);
// "New searches" and "Return all" follow their flags; "Multiply by days" is
// ticked while noDayMultiply is 0.
bool IsMenuItemTicked(const Shop& shop, int command);

}  // namespace ct
