/*
 * Stores settings through shop.settings and shows a message when Set reports failure.
 */
#include "shop/SettingChange.h"

#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

void SaveSetting(Shop& shop, Ui& ui, std::string_view key, std::string_view value) {
  if (!shop.settings.Set(key, value))
    ui.Message("The setting is changed for this run but could not be saved in cinetrove.ini.", "Problem");
}

bool ToggleSetting(Shop& shop, Ui& ui, std::string_view key, bool fallback) {
  const bool on = !shop.settings.GetBool(key, fallback);
  // A failed save only shows its message; the caller still gets the new value.
  SaveSetting(shop, ui, key, on ? "1" : "0");
  return on;
}

}  // namespace ct
