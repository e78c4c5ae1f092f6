#pragma once
// A setting the operator changes from a menu: kept for the run, and saved in
// cinetrove.ini, with a message when the file cannot be written.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ct {

struct Shop;
class Ui;

void SaveSetting(Shop& shop, Ui& ui, std::string_view key, std::string_view value);
// Several settings changed together: one message when the file cannot be written.
void SaveSettings(Shop& shop, Ui& ui, std::initializer_list<std::pair<std::string_view, std::string>> changes);

// An on/off option: turns it over and gives its new state.
bool ToggleSetting(Shop& shop, Ui& ui, std::string_view key, bool fallback);

}  // namespace ct
