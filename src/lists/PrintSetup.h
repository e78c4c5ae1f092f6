#pragma once
// Command 1064, "Print setup": where the printouts go, the system's default
// printer or PDF files in a folder, and the default printer's own properties.

namespace ct {

struct Shop;
class Ui;

void PrintSetup(Shop& shop, Ui& ui);

}  // namespace ct
