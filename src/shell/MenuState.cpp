/*
 * Works out from the shop's present flags and settings whether a menu item can be chosen and
 * whether it carries a tick; nothing is stored here, so an answer holds for the state it was asked
 * in.
 */
#include "shell/MenuState.h"

#include "data/Backup.h"
#include "rental/AgeCheck.h"
#include "returns/ReturnUndo.h"
#include "shell/CommandTable.h"
#include "shell/Dispatch.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"

namespace ct {

bool IsMenuItemEnabled(const Shop& shop, int command) {
  if (shop.passwordMode == PasswordMode::On && IsGreyedWithPassword(command)) return false;
  // The undo waits for its option.
  if (command == command::kUndoLastReturn && !shop.settings.GetBool(kUndoReturnSetting, false)) return false;
  return IsCommandAvailable(command);
}

bool IsMenuItemTicked(const Shop& shop, int command) {
  switch (command) {
    case command::kNewSearches: return shop.config.newSearches != 0;
    case command::kReturnAll: return shop.config.returnAll != 0;
    case command::kMultiplyByDays: return shop.config.noDayMultiply == 0;
    case command::kAgeCheck: return shop.settings.GetBool(kAgeCheckSetting, false);
    case command::kUndoReturnOption: return shop.settings.GetBool(kUndoReturnSetting, false);
    // The fallback here is true, so this item is ticked where the other two settings, when absent,
    // would leave theirs without a tick.
    case command::kAutomaticBackup: return shop.settings.GetBool(kAutomaticBackupKey, true);
    default: return false;
  }
}

}  // namespace ct
