#pragma once
// The menu "Cinetrove32", the help texts of the status bar and the toolbar, as
// data. Both front ends read them; nothing here knows how a menu is drawn.

#include <span>
#include <string_view>

namespace ct {

// One entry of a menu: an item, a separator or a submenu. Item texts carry "&"
// before the mnemonic letter; a "\b" separates a right-aligned key hint, which
// is a label only.
struct MenuEntry {
  enum class Kind { Item, Separator, Submenu };
  Kind kind = Kind::Separator;
  int command = 0;                     // an item's command
  std::string_view text;               // an item's or a submenu's text
  int titleHelp = 0;                   // a submenu: the number of its title's help text
  std::span<const MenuEntry> entries;  // a submenu's entries
};

// The menus of the menu bar, left to right; every one is a submenu.
std::span<const MenuEntry> MenuBar();

// The string-table text of a command (1000 to 1098) or of a menu title (2000
// to 2010); empty for a number without one.
std::string_view HelpText(int number);

// The items that carry a check mark: "New searches", "Return all" and
// "Multiply by days".
bool HasCheckMark(int command);

// The commands the menu greys while password control is On.
std::span<const int> PasswordGreyedCommands();
bool IsGreyedWithPassword(int command);

// The toolbar's nine picture buttons in their order; picture i of the strip
// belongs to button i. A separator follows the fifth.
std::span<const int> ToolbarCommands();
constexpr int kToolbarFirstGroup = 5;
// "Invalid Button Index" for a command that has no toolbar button.
std::string_view ToolTipText(int command);

}  // namespace ct
