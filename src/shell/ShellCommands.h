#pragma once
// The shell's own commands: the exits, the flags of the File and Options
// menus, the help, and the rentals that the large button and F7 start.

namespace ct {

struct Shop;
class Ui;

void Exit(Shop& shop, Ui& ui);
// The exits that print first: the status report, then today's log.
void ExitPrintStatus(Shop& shop, Ui& ui);
void ExitPrintLog(Shop& shop, Ui& ui);
void ExitPrintStatusAndLog(Shop& shop, Ui& ui);

void About(Shop& shop, Ui& ui);
void HelpContents(Shop& shop, Ui& ui);
void UsingHelp(Shop& shop, Ui& ui);

// Each flips its flag of the configuration block between 0 and 1.
void ToggleNewSearches(Shop& shop, Ui& ui);
void ToggleReturnAll(Shop& shop, Ui& ui);
void ToggleMultiplyByDays(Shop& shop, Ui& ui);

// A rental; F7's returns the member's films on the same day.
void Rent(Shop& shop, Ui& ui);
void DayReturnRental(Shop& shop, Ui& ui);

}  // namespace ct
