#pragma once
// The menu "Cinetrove32", the help texts of the status bar and the toolbar as
// the front ends read them, all taken from the registry's rows. Nothing here
// knows how a menu is drawn.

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

// The help text of a command or of a menu title (2000 to 2010); empty for a
// number without one.
std::string_view HelpText(int number);

// The items that carry a check mark.
bool HasCheckMark(int command);

// The commands the menu greys while password control is On.
std::span<const int> PasswordGreyedCommands();
bool IsGreyedWithPassword(int command);

// The toolbar's picture buttons in their order; picture i of the strip
// belongs to button i. A separator follows the fifth.
std::span<const int> ToolbarCommands();
constexpr int kToolbarFirstGroup = 5;
// "Invalid Button Index" for a command that has no toolbar button.
std::string_view ToolTipText(int command);

}  // namespace ct
