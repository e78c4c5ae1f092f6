#pragma once
// The member lists in print: by number (all, active, owing or in credit, not
// category 1, not rented since a year), alphabetically, and the overdue members
// with their overdue items. Each asks its questions, then prints the list whole
// as one job on the default printer.

namespace ct {

struct Shop;
class Ui;

// Commands 1016 to 1021 and 1077; other numbers do nothing.
void PrintMemberList(Shop& shop, Ui& ui, int command);

}  // namespace ct
