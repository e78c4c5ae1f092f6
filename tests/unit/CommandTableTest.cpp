// The menu as data: its arrangement, the help texts, the toolbar's tips.

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/CommandViews.h"

namespace ct {
namespace {

// Walks depth first, a submenu before its own entries, which is the order a reader meets them in
// the menu. Separators are visited too, so callers must filter by kind.
void ForEachEntry(std::span<const MenuEntry> entries, const std::function<void(const MenuEntry&)>& visit) {
  for (const MenuEntry& entry : entries) {
    visit(entry);
    if (entry.kind == MenuEntry::Kind::Submenu) ForEachEntry(entry.entries, visit);
  }
}

// The eleven titles are the nine menus of the bar plus the two nested Print submenus, each listed
// straight after its parent. Titles and help numbers are gathered in the same visit, so the two
// lists match by position: the first Print has 2002, the second 2004.
TEST(CommandTable, MenuTitlesCarryTheirHelpTextsInMenuOrder) {
  std::vector<std::string> titles;
  std::vector<int> helps;
  ForEachEntry(MenuBar(), [&](const MenuEntry& e) {
    if (e.kind != MenuEntry::Kind::Submenu) return;
    titles.emplace_back(e.text);
    helps.push_back(e.titleHelp);
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "F&ilms", "&Print", "&Members", "&Print", "R&eservations",
                                               "St&ock", "&Reports", "Op&tions", "&Utilities", "&Help"}));
  EXPECT_EQ(helps, (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010}));
  EXPECT_EQ(HelpText(2007), "Reports (rentals by category, takings, operations log");
  EXPECT_EQ(HelpText(2006), "Stock add, list , delete and print");
}

TEST(CommandTable, EveryCommandAppearsOnceAndHasHelpButTheTwoWithout) {
  // A multiset keeps repeats, so a command placed on two menus shows up as a count of 2; a set
  // would hide it.
  std::multiset<int> commands;
  ForEachEntry(MenuBar(), [&](const MenuEntry& e) {
    if (e.kind == MenuEntry::Kind::Item) commands.insert(e.command);
  });
  for (int command : commands) {
    EXPECT_EQ(commands.count(command), 1u) << command;
    const bool withoutHelp = command == 1100 || command == 1099;
    // Checks both directions: a command that loses its help fails, and so does one of the two
    // exceptions if it gains a text.
    EXPECT_EQ(HelpText(command).empty(), withoutHelp) << command;
  }
  // The shop's own 90, and ours beyond them from 3000.
  EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](int c) { return c < 3000; }), 90);
  // Numbers that name nothing.
  for (int unnamed : {1001, 1079, 1081, 1082, 1083, 1084, 2412}) EXPECT_EQ(commands.count(unnamed), 0u);
}

TEST(CommandTable, TextsAsTheMenuShowsThem) {
  // Looking up a number that is not on the menu yields an empty string, so a missing command fails
  // the comparison below.
  std::map<int, std::string> texts;
  ForEachEntry(MenuBar(), [&](const MenuEntry& e) {
    if (e.kind == MenuEntry::Kind::Item) texts[e.command] = std::string(e.text);
  });
  EXPECT_EQ(texts[1000], "E&xit                      Alt+X");
  EXPECT_EQ(texts[1062], "&Status                         F12");
  EXPECT_EQ(texts[1027], "&By number\bF5");
  EXPECT_EQ(texts[1063], "P&asswords\b^P");
  EXPECT_EQ(texts[1039], "Re&nted on a set day");
  // The member lists in their menu order: Active is list 1015, Not category 1 list 1014.
  EXPECT_EQ(texts[1015], "A&ctive");
  EXPECT_EQ(texts[1014], "Not ca&tegory 1");
  EXPECT_EQ(HelpText(1093), "Toggle all films on hire are marked for return");
  EXPECT_EQ(HelpText(1024), "Delete members that have not rented period");
}

TEST(CommandTable, FilmsAndMembersEndWithTheirPrintSubmenus) {
  const auto menus = MenuBar();
  // Stops the test here if the bar has another size, before the fixed positions below are used.
  ASSERT_EQ(menus.size(), 9u);
  // Positions in the bar itself, where nested submenus do not count: 1 is Films and 2 is Members.
  for (int i : {1, 2}) {
    const MenuEntry& last = menus[std::size_t(i)].entries.back();
    // Must hold before the entries are read, since front() and back() need a submenu that has
    // some.
    ASSERT_EQ(last.kind, MenuEntry::Kind::Submenu);
    EXPECT_EQ(last.entries.front().command, i == 1 ? 1040 : 1016);
    EXPECT_EQ(last.entries.back().command, i == 1 ? 1047 : 1021);
  }
}

TEST(CommandTable, CheckMarksAndPasswordGreying) {
  for (int command : {1090, 1092, 1093}) EXPECT_TRUE(HasCheckMark(command));
  EXPECT_FALSE(HasCheckMark(1000));
  // Compared as a set, so the order of the greyed commands is free. The two iterators come from
  // separate calls, which must therefore return the same sequence.
  const std::set<int> greyed(PasswordGreyedCommands().begin(), PasswordGreyedCommands().end());
  EXPECT_EQ(greyed, (std::set<int>{1023, 1024, 1026, 1051, 1055, 1058, 1059, 1062, 1006, 1070, 1094}));
  EXPECT_FALSE(IsGreyedWithPassword(1063));  // the password command itself stays
}

TEST(CommandTable, ToolTipsFromOneListInToolbarOrder) {
  // A vector, unlike the set above, also fixes the order and would show a repeat.
  const std::vector<int> toolbar(ToolbarCommands().begin(), ToolbarCommands().end());
  EXPECT_EQ(toolbar, (std::vector<int>{2411, 1095, 1077, 1076, 1056, 1027, 1028, 1009, 1010}));
  EXPECT_EQ(ToolTipText(2411), "New film");
  EXPECT_EQ(ToolTipText(1076), "Add / update image from the clipboard to member");
  EXPECT_EQ(ToolTipText(1010), "Search for member by name");
  // Numbers without a toolbar button get this fixed text, not an empty one, even when they are
  // near real commands.
  for (int other : {0, 1029, 2408, 8002}) EXPECT_EQ(ToolTipText(other), "Invalid Button Index");
}

}  // namespace
}  // namespace ct
