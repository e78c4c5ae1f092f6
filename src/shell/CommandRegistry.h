#pragma once
// Every command, defined once: its number, the work that runs it, its place
// and text in the menus, its status-bar help, its keys, whether password
// control greys it, its toolbar button and its check mark. The menus, the
// toolbar, the keys, the help texts, the greying and the dispatch are all
// read from these rows.

#include <optional>
#include <span>
#include <string_view>

#include "shell/Keys.h"

namespace ct {

struct Shop;
class Ui;

// The menus of the bar and their two submenus.
enum class Menu { None, File, Films, FilmsPrint, Members, MembersPrint, Reservations, Stock, Reports, Options,
                  Utilities, Help };

struct MenuRow {
  Menu menu;
  std::string_view title;  // "&" before the mnemonic
  int helpNumber;          // the number of the title's help text, 2000 to 2010
  std::string_view help;
  Menu parent = Menu::None;  // a submenu closes its parent, after a separator
};

using CommandHandler = void (*)(Shop&, Ui&);

struct ToolbarButton {
  int picture = -1;  // the button's place, left to right, and its picture in the strip
  std::string_view tip{};
};

struct CommandRow {
  int number = 0;  // none for a key's own work
  CommandHandler run = nullptr;
  Menu menu = Menu::None;  // the items of a menu stand in the order of their rows
  bool separatorBefore = false;
  std::string_view text{};  // "&" before the mnemonic; "\b" before a key hint, which is a label only
  std::string_view help{};  // the status bar's while the item is highlighted
  std::optional<Key> key{};
  char hotKey = 0;  // the letter of its Ctrl hot key
  // Grey in the menu, and refused from the keys and scripts, while password
  // control is On.
  bool guardedByPassword = false;
  ToolbarButton toolbar{};
  bool (*ticked)(const Shop&) = nullptr;   // the item carries a check mark showing this
  bool (*offered)(const Shop&) = nullptr;  // the menu greys the item while this says no
};

// In menu order, then those on no menu.
std::span<const CommandRow> Commands();
// The bar's menus left to right, each submenu after its parent.
std::span<const MenuRow> Menus();

// The row of a command number; none for a number that names nothing.
const CommandRow* FindCommand(int number);

}  // namespace ct
