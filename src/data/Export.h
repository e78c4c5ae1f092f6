#pragma once
// The export: the live film and member records as fixed-width text files,
// ascending by number, for other programs.

namespace ct {

struct Shop;
class Ui;

void Export(Shop& shop, Ui& ui);

}  // namespace ct
