/*
 * Changes settings through one shared path, so that a failed save is told once however many keys
 * changed.
 */
#include "shop/SettingChange.h"

#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

void SaveSetting(Shop& shop, Ui& ui, std::string_view key, std::string_view value) {
  SaveSettings(shop, ui, {{key, std::string(value)}});
}

void SaveSettings(Shop& shop, Ui& ui, std::initializer_list<std::pair<std::string_view, std::string>> changes) {
  bool saved = true;
  // Set stands before && so that it runs for each key even after an earlier save has failed.
  for (const auto& [key, value] : changes) saved = shop.settings.Set(key, value) && saved;
  if (!saved) ui.Message("The setting is changed for this run but could not be saved in cinetrove.ini.", "Problem");
}

bool ToggleSetting(Shop& shop, Ui& ui, std::string_view key, bool fallback) {
  const bool on = !shop.settings.GetBool(key, fallback);
  SaveSetting(shop, ui, key, on ? "1" : "0");
  // The new state holds in memory even when the save failed.
  return on;
}

}  // namespace ct
