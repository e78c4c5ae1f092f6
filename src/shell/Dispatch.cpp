// Every command number goes to the work that runs it. Each subsystem keeps the
// table of its built commands; a command joins one when its work is built, and
// until then the menu greys it and it does nothing.

#include "shell/Dispatch.h"

#include <algorithm>
#include <vector>

#include "data/DataCommands.h"
#include "data/LogPrint.h"
#include "films/FilmCommands.h"
#include "lists/ListCommands.h"
#include "members/MemberCommands.h"
#include "platform/Ui.h"
#include "rental/RentalCommands.h"
#include "reservations/ReservationCommands.h"
#include "returns/ReturnCommands.h"
#include "shell/About.h"
#include "shell/FileReset.h"
#include "shell/CommandTable.h"
#include "shell/HelpTopics.h"
#include "shell/Passwords.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"
#include "stock/StockCommands.h"
#include "takings/StatusPrint.h"
#include "takings/TakingsCommands.h"

namespace ct {
namespace {

void Exit(Shop& shop, Ui&) { shop.endRequested = true; }

// The exits that print first: the status report, then today's log, then the
// program ends.
struct ExitPrints {
  bool status;
  bool log;
};
void ExitWithPrints(Shop& shop, Ui& ui, ExitPrints prints) {
  if (prints.status) PrintStatus(shop, ui);
  if (prints.log) PrintTodaysLog(shop, ui);
  shop.endRequested = true;
}
void ExitPrintStatus(Shop& shop, Ui& ui) { ExitWithPrints(shop, ui, {.status = true, .log = false}); }
void ExitPrintLog(Shop& shop, Ui& ui) { ExitWithPrints(shop, ui, {.status = false, .log = true}); }
void ExitPrintStatusAndLog(Shop& shop, Ui& ui) { ExitWithPrints(shop, ui, {.status = true, .log = true}); }

void About(Shop&, Ui& ui) { ShowAbout(ui); }

// Both flags are saved with the block at exit; the start-up check turns new
// searches on again at every start.
void ToggleNewSearches(Shop& shop, Ui&) { shop.config.newSearches = shop.config.newSearches ? 0 : 1; }
void ToggleReturnAll(Shop& shop, Ui&) { shop.config.returnAll = shop.config.returnAll ? 0 : 1; }

// Ticked while prices are multiplied by the hire days (noDayMultiply 0); any
// other value charges one price per item, and a press makes it 0 again.
void ToggleMultiplyByDays(Shop& shop, Ui&) { shop.config.noDayMultiply = shop.config.noDayMultiply ? 0 : 1; }

void HelpContents(Shop&, Ui& ui) { ui.ShowHelp(kHelpContentsTopic); }
void UsingHelp(Shop&, Ui& ui) { ui.ShowHelp(kUsingHelpTopic); }

constexpr CommandRow kShellCommands[] = {
    {command::kExit, Exit},
    {command::kExitPrintStatus, ExitPrintStatus},
    {command::kExitPrintLog, ExitPrintLog},
    {command::kExitPrintStatusAndLog, ExitPrintStatusAndLog},
    {command::kAbout, About},
    {command::kFileReset, FileReset},
    {command::kNewSearches, ToggleNewSearches},
    {command::kMultiplyByDays, ToggleMultiplyByDays},
    {command::kReturnAll, ToggleReturnAll},
    {command::kHelpContents, HelpContents},
    {command::kUsingHelp, UsingHelp},
    {command::kPasswords, PasswordControl},
};

bool ByCommand(const CommandRow& a, const CommandRow& b) { return a.command < b.command; }

// Gathered once and sorted by command.
const std::vector<CommandRow>& AllCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all(std::begin(kShellCommands), std::end(kShellCommands));
    for (CommandTable table : SubsystemCommandTables()) all.insert(all.end(), table.begin(), table.end());
    std::sort(all.begin(), all.end(), ByCommand);
    return all;
  }();
  return rows;
}

const CommandRow* Find(int command) {
  const std::vector<CommandRow>& all = AllCommands();
  const auto row = std::lower_bound(all.begin(), all.end(), CommandRow{command, nullptr}, ByCommand);
  return row != all.end() && row->command == command ? &*row : nullptr;
}

}  // namespace

std::vector<CommandTable> SubsystemCommandTables() {
  return {DataCommands(),        MemberCommands(),      FilmCommands(),    RentalCommands(),
          ReturnCommands(),      StockCommands(),       ReservationCommands(),
          TakingsCommands(),     ListCommands()};
}

CommandTable ShellCommands() { return kShellCommands; }

bool IsCommandAvailable(int command) { return Find(command) != nullptr; }

void RunCommand(Shop& shop, Ui& ui, int command) {
  // What the menu greys under password control is refused from keys and
  // scripts too.
  if (shop.passwordMode == PasswordMode::On && IsGreyedWithPassword(command)) return;
  if (const CommandRow* row = Find(command)) row->run(shop, ui);
}

}  // namespace ct
