/*
 * Reads the option from the settings; a missing or unrecognised value counts as off.
 */
#include "shop/AgeCheckSetting.h"

#include "shop/Shop.h"

namespace ct {

bool AgeCheckOn(const Shop& shop) { return shop.settings.GetBool(kAgeCheckSetting, false); }

}  // namespace ct
