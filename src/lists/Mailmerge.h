#pragma once
// Command 1100, the mailmerge: a text typed in the BODYEDIT dialog, printed as
// a letter of its own to every member in a number range who meets the chosen
// selection (all, owing money, not rented this year).

namespace ct {

struct Shop;
class Ui;

void Mailmerge(Shop& shop, Ui& ui);

}  // namespace ct
