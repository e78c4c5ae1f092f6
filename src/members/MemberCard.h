#pragma once
// Members, "Print member card": the member's card on the next label of the
// label sheet: the shop's name, the member's name, the number as a barcode
// and in digits.

namespace ct {

struct Shop;
class Ui;

void PrintMemberCard(Shop& shop, Ui& ui);

}  // namespace ct
