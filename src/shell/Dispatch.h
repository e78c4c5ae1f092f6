#pragma once
// The commands found by number in the registry, and run.

namespace ct {

struct Shop;
class Ui;
struct CommandRow;

// True when the number names a command of the registry.
bool IsCommandAvailable(int command);
// Runs the command from the menu, the toolbar, a large button or a script; a
// number that names nothing does nothing.
void RunCommand(Shop& shop, Ui& ui, int command);
// Runs a row, keys and hot keys too. What the menu greys under password
// control is refused here as well.
void RunCommand(Shop& shop, Ui& ui, const CommandRow& row);

}  // namespace ct
