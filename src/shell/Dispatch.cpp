// Every command number goes to the work that runs it. A command joins this
// table when its work is built; until then the menu greys it and it does nothing.

#include <algorithm>
#include <iterator>

#include "films/AmendFilm.h"
#include "films/FilmDeletion.h"
#include "films/FilmLookup.h"
#include "films/NewFilm.h"
#include "lists/MemberLists.h"
#include "members/AmendMember.h"
#include "members/LostCard.h"
#include "members/MemberDeletion.h"
#include "members/NewMember.h"
#include "members/PruneMembers.h"
#include "members/MemberLookup.h"
#include "rental/Rental.h"
#include "rental/RentalSettings.h"
#include "returns/Returns.h"
#include "platform/Ui.h"
#include "shell/HelpTopics.h"
#include "shell/Program.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"
#include "shell/About.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

using CommandHandler = void (*)(Shop&, Ui&);

struct CommandRow {
  int command;
  CommandHandler run;
};

void Exit(Shop& shop, Ui&) { shop.endRequested = true; }

void About(Shop&, Ui& ui) { ShowAbout(ui); }

void PrintSetup(Shop&, Ui& ui) { ui.PrinterSetup(); }

// Both flags are saved with the block at exit; the start-up check turns new
// searches on again at every start.
void ToggleNewSearches(Shop& shop, Ui&) { shop.config.newSearches = shop.config.newSearches ? 0 : 1; }
void ToggleReturnAll(Shop& shop, Ui&) { shop.config.returnAll = shop.config.returnAll ? 0 : 1; }

// Ticked while prices are multiplied by the hire days (noDayMultiply 0); any
// other value charges one price per item, and a press makes it 0 again.
void ToggleMultiplyByDays(Shop& shop, Ui&) { shop.config.noDayMultiply = shop.config.noDayMultiply ? 0 : 1; }

template <int kind>
void MemberList(Shop& shop, Ui& ui) {
  ShowMemberList(shop, ui, kind);
}

void Rent(Shop& shop, Ui& ui) { RunRental(shop, ui, false); }

void HelpContents(Shop&, Ui& ui) { ui.ShowHelp(kHelpContentsTopic); }
void UsingHelp(Shop&, Ui& ui) { ui.ShowHelp(kUsingHelpTopic); }

// Sorted by command.
constexpr CommandRow kCommands[] = {
    {command::kExit, Exit},
    {command::kPresetCategories, EditCategoryCodes},
    {command::kShowMember, ShowMemberByNumber},
    {command::kFindMember, FindMemberByName},
    {list_kind::kMembersFromNumber, MemberList<list_kind::kMembersFromNumber>},
    {list_kind::kMembersAlphabetically, MemberList<list_kind::kMembersAlphabetically>},
    {list_kind::kMembersOwing, MemberList<list_kind::kMembersOwing>},
    {list_kind::kMembersNotCategory1, MemberList<list_kind::kMembersNotCategory1>},
    {list_kind::kMembersActive, MemberList<list_kind::kMembersActive>},
    {command::kDeleteMember, DeleteMember},
    {command::kPruneMembers, PruneMembers},
    {command::kLostCard, LostCard},
    {command::kShowFilm, ShowFilmByNumber},
    {command::kFindFilm, FindFilmByTitle},
    {command::kTwoFilmOffer, SetTwoFilmOffer},
    {command::kAmendFilm, AmendFilm},
    {command::kDeleteFilm, DeleteFilm},
    {command::kChargeBands, EditChargeBands},
    {command::kAllFilmsOffer, SetAllFilmsOffer},
    {command::kReturnTime, SetReturnDeadline},
    {command::kAbout, About},
    {command::kPrintSetup, PrintSetup},
    {command::kTransactionData, TransactionData},
    {command::kDefaultRentalPeriod, SetDefaultRentalPeriod},
    {command::kSellFilm, SellFilm},
    {list_kind::kRecentRentals, MemberList<list_kind::kRecentRentals>},
    {command::kNewSearches, ToggleNewSearches},
    {command::kMultiplyByDays, ToggleMultiplyByDays},
    {command::kReturnAll, ToggleReturnAll},
    {list_kind::kMembersOverdue, MemberList<list_kind::kMembersOverdue>},
    {command::kHelpContents, HelpContents},
    {command::kUsingHelp, UsingHelp},
    {command::kThreeFilmOffer, SetThreeFilmOffer},
    {command::kRent, Rent},
    {command::kReturn, RunReturn},
    {command::kNewMember, NewMember},
    {command::kNewFilm, NewFilm},
    {command::kAmendMember, AmendMember},
};
static_assert(std::is_sorted(std::begin(kCommands), std::end(kCommands),
                             [](const CommandRow& a, const CommandRow& b) { return a.command < b.command; }));

const CommandRow* Find(int command) {
  const auto row = std::lower_bound(std::begin(kCommands), std::end(kCommands), command,
                                    [](const CommandRow& r, int n) { return r.command < n; });
  return row != std::end(kCommands) && row->command == command ? row : nullptr;
}

}  // namespace

bool IsCommandAvailable(int command) { return Find(command) != nullptr; }

void RunCommand(Shop& shop, Ui& ui, int command) {
  if (const CommandRow* row = Find(command)) row->run(shop, ui);
}

}  // namespace ct
