#pragma once
// The receipt a member takes away after a rental, or after a return with a
// payment: one page on the default printer (or the PDF route). Whether one is
// printed is the shop's choice, kept in the settings file: never, ask or always.

#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "shop/ShopNameSetting.h"

namespace ct {

struct Shop;
class Ui;

inline constexpr std::string_view kReceiptsSetting = "receipts";
inline constexpr std::string_view kReceiptDocument = "Cinetrove receipt";

enum class ReceiptChoice { Never, Ask, Always };
ReceiptChoice ReceiptsChosen(const Shop& shop);

struct ReceiptItem {
  std::string film;    // "12, ALIEN WORLDS"
  std::string detail;  // "due 08/03/1998" or "3 days late"
  float amount = 0;
};

struct Receipt {
  std::string heading;  // "Rental" or "Return"
  std::string member;   // "12 MR J SMITH"
  std::vector<ReceiptItem> items;
  float owedBefore = 0;  // the balance before: positive owed, negative a credit
  float total = 0;       // what this transaction's films cost; the page adds a debt from before
  float paid = 0;        // what the member handed over
  float owed = 0;        // the balance afterwards
  int transaction = 0;  // a rental's transaction number; 0 for a return
};

// The page's lines, from the shop's name and address and the time it is
// printed to the transaction number. A debt from before is a line of its own
// beside the films, so that the total is the whole sum the member settled:
// what was paid, written off and left owed add up to it.
std::vector<std::string> ReceiptLines(const Shop& shop, const Receipt& receipt, const ClockReading& at);

// Prints the receipt when the shop has chosen so and a default printer is
// there; "ask" asks first. Nothing is said without a printer. While the shop
// has no name, the first receipt of the run asks for its name and address.
void OfferReceipt(Shop& shop, Ui& ui, const Receipt& receipt);

// Options, "Receipts ..": never, ask or always.
void ChooseReceipts(Shop& shop, Ui& ui);

}  // namespace ct
