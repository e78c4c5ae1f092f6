#pragma once
// A row of a command table: a command number and the work that runs it. Each
// subsystem lists its built commands in a table of its own; the shell's
// dispatch reads them all.

#include <span>

namespace ct {

struct Shop;
class Ui;

using CommandHandler = void (*)(Shop&, Ui&);

struct CommandRow {
  int command;
  CommandHandler run;
};

using CommandTable = std::span<const CommandRow>;

}  // namespace ct
