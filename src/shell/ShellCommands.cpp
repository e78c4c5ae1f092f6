#include "shell/ShellCommands.h"

#include "data/LogPrint.h"
#include "platform/Ui.h"
#include "rental/Rental.h"
#include "shell/About.h"
#include "shell/HelpTopics.h"
#include "shop/Shop.h"
#include "takings/StatusPrint.h"

namespace ct {
namespace {

struct ExitPrints {
  bool status;
  bool log;
};
void ExitWithPrints(Shop& shop, Ui& ui, ExitPrints prints) {
  if (prints.status) PrintStatus(shop, ui);
  if (prints.log) PrintTodaysLog(shop, ui);
  shop.endRequested = true;
}

}  // namespace

void Exit(Shop& shop, Ui&) { shop.endRequested = true; }
void ExitPrintStatus(Shop& shop, Ui& ui) { ExitWithPrints(shop, ui, {.status = true, .log = false}); }
void ExitPrintLog(Shop& shop, Ui& ui) { ExitWithPrints(shop, ui, {.status = false, .log = true}); }
void ExitPrintStatusAndLog(Shop& shop, Ui& ui) { ExitWithPrints(shop, ui, {.status = true, .log = true}); }

void About(Shop&, Ui& ui) { ShowAbout(ui); }
void HelpContents(Shop&, Ui& ui) { ui.ShowHelp(kHelpContentsTopic); }
void UsingHelp(Shop&, Ui& ui) { ui.ShowHelp(kUsingHelpTopic); }

// Both flags are saved with the block at exit; the start-up check turns new
// searches on again at every start.
void ToggleNewSearches(Shop& shop, Ui&) { shop.config.newSearches = shop.config.newSearches ? 0 : 1; }
void ToggleReturnAll(Shop& shop, Ui&) { shop.config.returnAll = shop.config.returnAll ? 0 : 1; }

// Ticked while prices are multiplied by the hire days (noDayMultiply 0); any
// other value charges one price per item, and a press makes it 0 again.
void ToggleMultiplyByDays(Shop& shop, Ui&) { shop.config.noDayMultiply = shop.config.noDayMultiply ? 0 : 1; }

void Rent(Shop& shop, Ui& ui) { RunRental(shop, ui, false); }
void DayReturnRental(Shop& shop, Ui& ui) { RunRental(shop, ui, true); }

}  // namespace ct
