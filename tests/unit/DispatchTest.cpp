// Command numbers, keys, hot keys and the day list reaching their work.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "shell/CommandRegistry.h"
#include "shell/LargeButtons.h"
#include "shell/MenuState.h"
#include "shell/Keys.h"
#include "shell/Dispatch.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Records what the shell's own commands ask of the Ui.
struct ShellUi : test::RecordingUi {
  // Each command's request lands in one of these three members or in the messages and prompts that
  // RecordingUi keeps, so a test can tell exactly what was asked and in what order.
  std::vector<std::string> helpTopics;
  std::vector<int> dialogs;
  int printerSetups = 0;
  void ShowHelp(std::string_view topic) override { helpTopics.emplace_back(topic); }
  int RunDialog(DialogModel& dialog) override {
    // Only the resource number is kept, and the dialog is answered with Cancel at once, so a
    // command that opens one returns without waiting for input.
    dialogs.push_back(dialog.resourceId);
    return DialogModel::kCancel;
  }
  void PrinterSetup() override { ++printerSetups; }
  // True only while all five records are empty. A new kind of request recorded here must be added
  // to this test too, or the do-nothing tests would miss it.
  bool Untouched() const {
    return helpTopics.empty() && dialogs.empty() && printerSetups == 0 && messages.empty() && prompts.empty();
  }
};

// A shop as a good start-up leaves it.
struct Counter : test::TestShop {
  // It hides the base member of the same name, so t.ui in the tests is this one.
  ShellUi ui;  // in place of the plain recording one
  Counter() {
    shop.startUpTime = clock.Now();
    // The toggle test counts on this starting value: its first run of 1090 has to turn 1 into 0.
    shop.config.newSearches = 1;
  }
};

TEST(Dispatch, EveryCommandHasOneRow) {
  std::set<int> seen;
  for (const CommandRow& row : Commands()) {
    if (row.number != 0) {
      // insert().second is false when the number is already in the set. Rows numbered 0 may
      // repeat, so they skip this check but must still have something to run.
      EXPECT_TRUE(seen.insert(row.number).second) << "two rows for command " << row.number;
    }
    EXPECT_NE(row.run, nullptr) << row.number;
  }
}

TEST(Dispatch, TheShellsOwnCommands) {
  Counter t;
  RunCommand(t.shop, t.ui, 1096);
  RunCommand(t.shop, t.ui, 1098);
  EXPECT_EQ(t.ui.helpTopics, (std::vector<std::string>{"Contents", "Using help"}));
  RunCommand(t.shop, t.ui, 1061);
  // The braces make a list holding the one value 2210, not a vector of 2210 elements.
  EXPECT_EQ(t.ui.dialogs, std::vector<int>{2210});
  EXPECT_FALSE(t.shop.endRequested);
  RunCommand(t.shop, t.ui, 1000);
  EXPECT_TRUE(t.shop.endRequested);
}

TEST(Dispatch, TogglesFlipBetweenZeroAndOneAndTheTicksFollow) {
  Counter t;
  t.shop.config.returnAll = 5;  // any value but 0 is on
  EXPECT_TRUE(IsMenuItemTicked(t.shop, 1093));
  // A toggle does not bring the old value back: 5 goes to 0, and the next run gives 1, not 5.
  RunCommand(t.shop, t.ui, 1093);
  EXPECT_EQ(t.shop.config.returnAll, 0);
  EXPECT_FALSE(IsMenuItemTicked(t.shop, 1093));
  RunCommand(t.shop, t.ui, 1093);
  EXPECT_EQ(t.shop.config.returnAll, 1);

  RunCommand(t.shop, t.ui, 1090);
  EXPECT_EQ(t.shop.config.newSearches, 0);
  EXPECT_FALSE(IsMenuItemTicked(t.shop, 1090));
  RunCommand(t.shop, t.ui, 1090);
  EXPECT_EQ(t.shop.config.newSearches, 1);

  // "Multiply by days" is ticked while noDayMultiply is 0.
  EXPECT_TRUE(IsMenuItemTicked(t.shop, 1092));
  // This setting runs against its tick, so the checks are the reverse of those above: 0 is ticked,
  // 1 and 7 are not, and a toggle from 7 gives 0 and the tick returns.
  RunCommand(t.shop, t.ui, 1092);
  EXPECT_EQ(t.shop.config.noDayMultiply, 1);
  EXPECT_FALSE(IsMenuItemTicked(t.shop, 1092));
  t.shop.config.noDayMultiply = 7;  // a stray stored value: one price, unticked
  EXPECT_FALSE(IsMenuItemTicked(t.shop, 1092));
  RunCommand(t.shop, t.ui, 1092);
  EXPECT_EQ(t.shop.config.noDayMultiply, 0);
  EXPECT_TRUE(IsMenuItemTicked(t.shop, 1092));
  // Toggles work silently: none of the runs above may open a dialog, show help, or ask or tell the
  // clerk anything.
  EXPECT_TRUE(t.ui.Untouched());
}

TEST(Dispatch, NumbersThatNameNothingDoNothing) {
  Counter t;
  const ConfigBlock before = t.shop.config;
  for (int command : {0, 1001, 1079, 1081, 1082, 1083, 1084, 2412, 9999}) {
    EXPECT_FALSE(IsCommandAvailable(command)) << command;
    RunCommand(t.shop, t.ui, command);
  }
  EXPECT_TRUE(t.ui.Untouched());
  EXPECT_FALSE(t.shop.endRequested);
  // Comparing the whole block byte by byte catches a change to any setting, not just the ones with
  // a toggle.
  EXPECT_EQ(std::memcmp(&before, &t.shop.config, sizeof before), 0);
}

TEST(Dispatch, MenuGreysWhatIsNotBuiltAndTheElevenUnderPasswordControl) {
  Counter t;
  const std::set<int> eleven{1023, 1024, 1026, 1051, 1055, 1058, 1059, 1062, 1006, 1070, 1094};
  for (int command = 1000; command <= 1100; ++command) {
    // Without password control the menu follows availability alone, so the whole range is compared
    // with IsCommandAvailable rather than with a second list.
    EXPECT_EQ(IsMenuItemEnabled(t.shop, command), IsCommandAvailable(command)) << command;
    t.shop.passwordMode = PasswordMode::On;
    // Password control can only take items away. 1094, being in the set, is grey whether it is
    // available or not; a number outside the set keeps the answer it had with the mode off.
    EXPECT_EQ(IsMenuItemEnabled(t.shop, command), IsCommandAvailable(command) && !eleven.count(command)) << command;
    t.shop.passwordMode = PasswordMode::Off;
  }
  // What this build has is there, password or not.
  t.shop.passwordMode = PasswordMode::On;
  for (int command : {1000, 1061, 1064, 1090, 1093, 1096, 1098}) EXPECT_TRUE(IsMenuItemEnabled(t.shop, command));
}

TEST(Keys, FrameMoves) {
  // The four buttons form two rows, 0 1 above 2 3. Tab steps through them and wraps from 3 to 0.
  // Left and Right swap within a row, so Right from 1 gives 0, and Up and Down swap within a
  // column, so Down from 3 gives 1. F8 and Enter leave the frame where it is.
  const struct {
    int from;
    KeyName key;
    int to;
  } cases[] = {
      {0, KeyName::Tab, 1},   {1, KeyName::Tab, 2},   {2, KeyName::Tab, 3},   {3, KeyName::Tab, 0},
      {0, KeyName::Right, 1}, {1, KeyName::Right, 0}, {2, KeyName::Left, 3},  {3, KeyName::Left, 2},
      {0, KeyName::Down, 2},  {2, KeyName::Up, 0},    {1, KeyName::Down, 3},  {3, KeyName::Down, 1},
      {1, KeyName::F8, 1},    {2, KeyName::Enter, 2},
  };
  for (const auto& c : cases) {
    // A new shop for each case keeps whatever one key did from reaching the next.
    Counter t;
    t.shop.selectedButton = c.from;
    HandleKey(t.shop, t.ui, Key{c.key});
    EXPECT_EQ(t.shop.selectedButton, c.to) << c.from << " key " << int(c.key);
    // The same move is asked of the plain function, so the key handler and MovedFrame cannot drift
    // apart.
    EXPECT_EQ(MovedFrame(c.from, c.key), c.to);
  }
}

TEST(Keys, F1OpensTheContents) {
  Counter t;
  HandleKey(t.shop, t.ui, Key{KeyName::F1});
  EXPECT_EQ(t.ui.helpTopics, std::vector<std::string>{"Contents"});
  EXPECT_EQ(t.shop.selectedButton, 0);
}

TEST(Keys, KeysOutsideTheTableAndF11UnderPasswordControlDoNothing) {
  Counter t;
  t.shop.passwordMode = PasswordMode::On;
  // Button 3 rather than 0, so that a key which wrongly set the frame back to the start would
  // show.
  t.shop.selectedButton = 3;
  for (KeyName name : {KeyName::F8, KeyName::F10, KeyName::F11}) HandleKey(t.shop, t.ui, Key{name});
  for (char c : {'0', '5', 'x', '-', '='}) HandleKey(t.shop, t.ui, Key{KeyName::Character, c});
  EXPECT_TRUE(t.ui.Untouched());
  EXPECT_EQ(t.shop.selectedButton, 3);
  EXPECT_FALSE(t.shop.endRequested);
}

}  // namespace
}  // namespace ct
