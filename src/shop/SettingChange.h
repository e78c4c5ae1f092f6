#pragma once
// A setting the operator changes from a menu: kept for the run, and saved in
// cinetrove.ini, with a message when the file cannot be written.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

void SaveSetting(Shop& shop, Ui& ui, std::string_view key, std::string_view value);

// An on/off option: turns it over and gives its new state.
bool ToggleSetting(Shop& shop, Ui& ui, std::string_view key, bool fallback);

}  // namespace ct
