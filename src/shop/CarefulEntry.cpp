#include "shop/CarefulEntry.h"

#include "shop/SettingChange.h"
#include "shop/Shop.h"

namespace ct {

bool CarefulEntry(const Shop& shop) { return shop.settings.GetBool(kCarefulEntrySetting, true); }

void ToggleCarefulEntry(Shop& shop, Ui& ui) { ToggleSetting(shop, ui, kCarefulEntrySetting, true); }

}  // namespace ct
