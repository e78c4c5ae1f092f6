#include "shell/MenuState.h"

#include "shell/CommandRegistry.h"
#include "shop/Shop.h"

namespace ct {

bool IsMenuItemEnabled(const Shop& shop, int command) {
  const CommandRow* row = FindCommand(command);
  if (!row) return false;
  if (shop.passwordMode == PasswordMode::On && row->guardedByPassword) return false;
  return !row->offered || row->offered(shop);
}

bool IsMenuItemTicked(const Shop& shop, int command) {
  const CommandRow* row = FindCommand(command);
  return row && row->ticked && row->ticked(shop);
}

}  // namespace ct
