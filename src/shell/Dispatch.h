#pragma once
// The commands of every subsystem, found by number.

#include <vector>

#include "shop/CommandRow.h"

namespace ct {

// The shell's own commands and the tables of the subsystems, for the check
// that no number has two rows.
CommandTable ShellCommands();
std::vector<CommandTable> SubsystemCommandTables();

// True when the command's work exists in this build (the menu greys the rest).
bool IsCommandAvailable(int command);
// Runs the command from the menu, the toolbar or a large button; a number
// without work in this build does nothing.
void RunCommand(Shop& shop, Ui& ui, int command);

}  // namespace ct
