#pragma once
// Command 1064, "Print setup": where the printouts go, the system's default
// printer or PDF files in a folder, and the default printer's own properties.

#include <memory>

namespace ct {

struct Shop;
class Ui;
class PrintDevice;

void PrintSetup(Shop& shop, Ui& ui);

// What a print does that finds no printer: with careful entry and no PDF
// folder chosen, it asks "No printer is set up. Print to PDF files instead?",
// and Yes opens Print setup; the printer there after it, if any, takes the
// print. Otherwise, and on No, nothing is printed and nothing more is said.
std::unique_ptr<PrintDevice> OfferPrintRoute(Shop& shop, Ui& ui);

}  // namespace ct
