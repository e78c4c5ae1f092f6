#include "shell/Dispatch.h"

#include "shell/CommandRegistry.h"
#include "shop/Shop.h"

namespace ct {

bool IsCommandAvailable(int command) { return FindCommand(command) != nullptr; }

void RunCommand(Shop& shop, Ui& ui, int command) {
  if (const CommandRow* row = FindCommand(command)) RunCommand(shop, ui, *row);
}

void RunCommand(Shop& shop, Ui& ui, const CommandRow& row) {
  if (shop.passwordMode == PasswordMode::On && row.guardedByPassword) return;
  row.run(shop, ui);
}

}  // namespace ct
