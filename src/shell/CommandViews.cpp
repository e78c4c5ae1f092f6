#include "shell/CommandViews.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shell/CommandRegistry.h"

namespace ct {
namespace {

constexpr std::size_t kMenuCount = std::size_t(Menu::Help) + 1;

// Built once from the rows. A submenu's entries are complete before its
// parent's entry points at them.
class MenuTree {
 public:
  MenuTree() {
    for (const CommandRow& row : Commands()) {
      if (row.menu == Menu::None) continue;
      std::vector<MenuEntry>& entries = entries_[std::size_t(row.menu)];
      if (row.separatorBefore) entries.push_back({});
      entries.push_back({MenuEntry::Kind::Item, row.number, row.text, 0, {}});
    }
    for (const MenuRow& menu : Menus()) {
      if (menu.parent == Menu::None) continue;
      std::vector<MenuEntry>& parent = entries_[std::size_t(menu.parent)];
      parent.push_back({});
      parent.push_back(SubmenuOf(menu));
    }
    for (const MenuRow& menu : Menus())
      if (menu.parent == Menu::None) bar_.push_back(SubmenuOf(menu));
  }

  std::span<const MenuEntry> Bar() const { return bar_; }

 private:
  MenuEntry SubmenuOf(const MenuRow& menu) const {
    return {MenuEntry::Kind::Submenu, 0, menu.title, menu.helpNumber, entries_[std::size_t(menu.menu)]};
  }

  std::array<std::vector<MenuEntry>, kMenuCount> entries_;
  std::vector<MenuEntry> bar_;
};

std::vector<int> NumbersWhere(bool (*keep)(const CommandRow&)) {
  std::vector<int> numbers;
  for (const CommandRow& row : Commands())
    if (row.number != 0 && keep(row)) numbers.push_back(row.number);
  return numbers;
}

}  // namespace

std::span<const MenuEntry> MenuBar() {
  static const MenuTree tree;
  return tree.Bar();
}

std::string_view HelpText(int number) {
  if (const CommandRow* row = FindCommand(number)) return row->help;
  for (const MenuRow& menu : Menus())
    if (menu.helpNumber == number) return menu.help;
  return {};
}

bool HasCheckMark(int command) {
  const CommandRow* row = FindCommand(command);
  return row && row->ticked;
}

std::span<const int> PasswordGreyedCommands() {
  static const std::vector<int> greyed = NumbersWhere([](const CommandRow& row) { return row.guardedByPassword; });
  return greyed;
}

bool IsGreyedWithPassword(int command) {
  const CommandRow* row = FindCommand(command);
  return row && row->guardedByPassword;
}

std::span<const int> ToolbarCommands() {
  static const std::vector<int> buttons = [] {
    std::vector<const CommandRow*> rows;
    for (const CommandRow& row : Commands())
      if (row.toolbar.picture >= 0) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [](const CommandRow* a, const CommandRow* b) { return a->toolbar.picture < b->toolbar.picture; });
    std::vector<int> numbers;
    for (const CommandRow* row : rows) numbers.push_back(row->number);
    return numbers;
  }();
  return buttons;
}

std::string_view ToolTipText(int command) {
  const CommandRow* row = FindCommand(command);
  return row && row->toolbar.picture >= 0 ? row->toolbar.tip : "Invalid Button Index";
}

}  // namespace ct
