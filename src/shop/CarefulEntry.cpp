/*
 * Reads and turns over one stored option, and maps it to the entry rules.
 */
#include "shop/CarefulEntry.h"

#include "shop/SettingChange.h"
#include "shop/Shop.h"

namespace ct {

bool CarefulEntry(const Shop& shop) { return shop.settings.GetBool(kCarefulEntrySetting, true); }

EntryRules EntryRulesOf(const Shop& shop) { return CarefulEntry(shop) ? EntryRules::Careful : EntryRules::Original; }

// The fallback must match CarefulEntry's: with false here, the first toggle of an unset key would
// leave it on.
void ToggleCarefulEntry(Shop& shop, Ui& ui) { ToggleSetting(shop, ui, kCarefulEntrySetting, true); }

}  // namespace ct
