// The registry's rows hang together: what the menus, keys, hot keys, toolbar
// and large buttons name is a command of the registry, and no key or number
// means two things.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "shell/CommandRegistry.h"
#include "shell/CommandViews.h"
#include "shell/Keys.h"
#include "shell/LargeButtons.h"

namespace ct {
namespace {

void ForEachItem(std::span<const MenuEntry> entries, const std::function<void(const MenuEntry&)>& visit) {
  for (const MenuEntry& entry : entries) {
    if (entry.kind == MenuEntry::Kind::Item) visit(entry);
    if (entry.kind == MenuEntry::Kind::Submenu) ForEachItem(entry.entries, visit);
  }
}

std::string KeyText(Key key) {
  if (key.name == KeyName::Character) return std::string(1, key.character);
  return "F" + std::to_string(int(key.name) - int(KeyName::F1) + 1);
}

TEST(CommandRegistry, EveryMenuItemIsARegisteredCommandShownOnce) {
  std::map<int, int> shown;
  ForEachItem(MenuBar(), [&](const MenuEntry& item) {
    const CommandRow* row = FindCommand(item.command);
    ASSERT_NE(row, nullptr) << item.command;
    EXPECT_EQ(item.text, row->text) << item.command;
    ++shown[item.command];
  });
  for (const CommandRow& row : Commands()) {
    const bool onMenu = row.menu != Menu::None;
    EXPECT_EQ(shown[row.number], onMenu ? 1 : 0) << row.number;
    // Text and separators mean something only on a menu, and a menu item needs a number.
    EXPECT_EQ(!row.text.empty(), onMenu) << row.number;
    if (onMenu) {
      EXPECT_NE(row.number, 0);
    } else {
      EXPECT_FALSE(row.separatorBefore) << row.number;
    }
  }
  std::set<Menu> described;
  for (const MenuRow& menu : Menus()) EXPECT_TRUE(described.insert(menu.menu).second) << menu.title;
  for (const CommandRow& row : Commands()) {
    if (row.menu != Menu::None) {
      EXPECT_TRUE(described.count(row.menu)) << row.number;
    }
  }
}

TEST(CommandRegistry, EveryKeyAndHotKeyRunsOneRowAndEveryRowCanBeReached) {
  std::set<std::string> keys;
  std::map<char, int> hotKeys;
  for (const CommandRow& row : Commands()) {
    if (row.key) {
      EXPECT_TRUE(keys.insert(KeyText(*row.key)).second) << "two rows for key " << KeyText(*row.key);
      // The frame keys, Enter and Space never reach the rows.
      EXPECT_TRUE(row.key->name <= KeyName::F12 || row.key->name == KeyName::Character) << row.number;
    }
    if (row.hotKey) ++hotKeys[row.hotKey];
    // A row without a number is reached by its key alone.
    if (row.number == 0) {
      EXPECT_TRUE(row.key.has_value());
    }
  }
  EXPECT_EQ(hotKeys.size(), std::size_t(kHotKeyCount));
  for (char letter : kHotKeyLetters) EXPECT_EQ(hotKeys[letter], 1) << letter;
  // A large button's tip names the key that does the same.
  for (int i = 0; i < kLargeButtons; ++i) {
    const CommandRow* row = FindCommand(kLargeButtonCommands[i]);
    ASSERT_NE(row, nullptr) << kLargeButtonCommands[i];
    ASSERT_TRUE(row->key.has_value()) << row->number;
    EXPECT_TRUE(std::string_view(kLargeButtonTips[i]).ends_with("(" + KeyText(*row->key) + ")")) << row->number;
  }
}

// A hint after "\b" is a label only; it must name the item's own key.
TEST(CommandRegistry, KeyHintsNameTheItemsOwnKey) {
  for (const CommandRow& row : Commands()) {
    const std::size_t hint = row.text.find('\b');
    if (hint == std::string_view::npos) continue;
    const std::string_view label = row.text.substr(hint + 1);
    if (label.starts_with('^')) {
      EXPECT_EQ(label, std::string("^") + row.hotKey) << row.number;
    } else {
      ASSERT_TRUE(row.key.has_value()) << row.number;
      EXPECT_EQ(label, KeyText(*row.key)) << row.number;
    }
  }
}

// Alt and a letter opens one menu of the bar, and a letter in an open menu
// runs one item: with two alike, the key only moves between them.
TEST(CommandRegistry, MnemonicsAreUniqueInTheBarAndInEachMenu) {
  const std::function<void(std::string_view, std::span<const MenuEntry>)> check =
      [&](std::string_view menu, std::span<const MenuEntry> entries) {
        std::map<char, std::string_view> taken;
        for (const MenuEntry& entry : entries) {
          if (entry.kind == MenuEntry::Kind::Separator) continue;
          const std::string_view label = entry.text.substr(0, entry.text.find('\b'));
          const std::size_t mark = label.find('&');
          if (mark != std::string_view::npos) {
            ASSERT_LT(mark + 1, label.size()) << label;
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(label[mark + 1]))) << label;
            EXPECT_EQ(label.find('&', mark + 1), std::string_view::npos) << "two marks in " << label;
            const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(label[mark + 1])));
            const auto [at, fresh] = taken.emplace(letter, label);
            EXPECT_TRUE(fresh) << "Alt+" << letter << " in " << menu << ": " << at->second << " and " << label;
          }
          if (entry.kind == MenuEntry::Kind::Submenu) check(entry.text, entry.entries);
        }
      };
  check("the menu bar", MenuBar());
}

TEST(CommandRegistry, ToolbarPicturesAreTakenOnceEachFromTheFirst) {
  std::set<int> pictures;
  for (const CommandRow& row : Commands()) {
    if (row.toolbar.picture < 0) continue;
    EXPECT_TRUE(pictures.insert(row.toolbar.picture).second) << row.toolbar.picture;
    EXPECT_FALSE(row.toolbar.tip.empty()) << row.number;
    EXPECT_NE(row.number, 0);
  }
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(*pictures.begin(), 0);
  EXPECT_EQ(*pictures.rbegin(), int(pictures.size()) - 1);
  EXPECT_GT(int(pictures.size()), kToolbarFirstGroup);
}

}  // namespace
}  // namespace ct
