/*
 * Builds the lines of a receipt and prints them as the receipts setting directs. OfferReceipt
 * reads the setting, opens the printer, asks the clerk if need be, makes sure a shop name has been
 * asked for, and only then calls ReceiptLines and draws the page. ChooseReceipts saves the setting
 * that ReceiptsChosen reads back.
 */
#include "rental/Receipt.h"

#include <cmath>
#include <optional>

#include "core/FixedText.h"
#include "core/Stamps.h"
#include "platform/Ui.h"
#include "print/PrintJob.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"
#include "shop/SettingChange.h"
#include "shop/ShopNameDialog.h"

namespace ct {
namespace {

// The order is shared with the menu lines in ChooseReceipts and with ReceiptChoice, which is cast
// to an index there; change all three together.
constexpr std::string_view kChoiceNames[] = {"never", "ask", "always"};

double Pounds(float amount) { return static_cast<double>(amount); }

// The columns make 66 characters. A longer film text is not cut but pushes the rest to the right.
std::string ItemLine(std::string_view film, std::string_view detail, float amount) {
  return Format("%-40s %-16s %8.2f", std::string(film).c_str(), std::string(detail).c_str(), Pounds(amount));
}

// Rounds instead of cutting off: 0.29 * 100 comes to just under 29 in binary and would otherwise
// give 28.
long Pence(double pounds) { return std::lround(pounds * 100); }

}  // namespace

// A missing or unknown value means Ask.
ReceiptChoice ReceiptsChosen(const Shop& shop) {
  const std::string value = shop.settings.Get(kReceiptsSetting, "ask");
  if (value == kChoiceNames[0]) return ReceiptChoice::Never;
  if (value == kChoiceNames[2]) return ReceiptChoice::Always;
  return ReceiptChoice::Ask;
}

std::vector<std::string> ReceiptLines(const Shop& shop, const Receipt& receipt, const ClockReading& at) {
  std::vector<std::string> lines;
  const std::string name = shop.settings.Get(kShopNameSetting);
  const std::string address = shop.settings.Get(kShopAddressSetting);
  if (!name.empty()) lines.push_back(name);
  if (!address.empty()) lines.push_back(address);
  lines.push_back(Format("%s receipt  %02d/%02d/%d %02d:%02d", receipt.heading.c_str(), at.day, at.month, at.year,
                         at.hour, at.minute));
  lines.push_back(Format("Member: %s", receipt.member.c_str()));
  lines.emplace_back();
  for (const ReceiptItem& item : receipt.items) lines.push_back(ItemLine(item.film, item.detail, item.amount));
  // owedBefore is a debt when positive and a credit when negative. A debt of 3.00 with 5.00 of
  // items prints a total of 8.00; a credit of 3.00 gets its own line and the total stays 5.00.
  const float debt = receipt.owedBefore > 0 ? receipt.owedBefore : 0.0f;
  if (debt > 0) lines.push_back(ItemLine("Debt from before", "owed", debt));
  lines.emplace_back();
  if (receipt.owedBefore < 0) lines.push_back(Format("Credit before: %.2f", Pounds(-receipt.owedBefore)));
  lines.push_back(Format("Total: %.2f", Pounds(receipt.total) + Pounds(debt)));
  lines.push_back(Format("Paid: %.2f", Pounds(receipt.paid)));
  // Whatever was due but neither paid nor still owed: 6.00 from before plus 2.50, less 5.00 paid
  // and 0.00 owed, is 3.50 written off. Working in whole pence keeps tiny float remainders from
  // printing a line.
  const long writtenOff = Pence(Pounds(receipt.owedBefore) + Pounds(receipt.total) - Pounds(receipt.paid) -
                                Pounds(receipt.owed));
  if (writtenOff > 0) lines.push_back(Format("Written off: %.2f", static_cast<double>(writtenOff) / 100));
  if (receipt.owed > 0) lines.push_back(Format("Owed: %.2f", Pounds(receipt.owed)));
  if (receipt.owed < 0) lines.push_back(Format("Credit: %.2f", Pounds(-receipt.owed)));
  if (receipt.transaction != 0) lines.push_back(Format("Transaction: %d", receipt.transaction));
  return lines;
}

void OfferReceipt(Shop& shop, Ui& ui, const Receipt& receipt) {
  const ReceiptChoice choice = ReceiptsChosen(shop);
  if (choice == ReceiptChoice::Never || !ui.OpenDefaultPrinter()) return;
  if (choice == ReceiptChoice::Ask &&
      ui.Message("Print a receipt?", receipt.heading, MessageButtons::YesNo, MessageIcon::Question) != Reply::Yes)
    return;
  // The flag is set before the dialog, so a name left empty is not asked for again. This must come
  // before ReceiptLines, which reads the name.
  if (shop.settings.Get(kShopNameSetting).empty() && !shop.shopNameAsked) {
    shop.shopNameAsked = true;
    EditShopName(shop, ui);
  }
  const std::vector<std::string> lines = ReceiptLines(shop, receipt, ReadClock(shop));
  // The drawing function holds lines by reference, so it must run before this function returns.
  SinglePageJob(
      ui, kReceiptDocument,
      [&lines](PrintPage& page) {
        int row = 0;
        for (const std::string& line : lines) {
          if (!page.RowFits(row)) break;  // a receipt is one page; ten films always fit a real one
          // An empty line draws nothing but still takes up a row, which leaves the gap.
          if (!line.empty()) page.DrawRow(row, line);
          ++row;
        }
      },
      Format("%s for %s", std::string(kReceiptDocument).c_str(), receipt.member.c_str()));
}

void ChooseReceipts(Shop& shop, Ui& ui) {
  const std::vector<std::string> lines = {"Never print a receipt", "Ask after each rental and paid return",
                                          "Always print a receipt"};
  const std::optional<int> chosen = ui.SelectFrom("Receipts", lines, static_cast<int>(ReceiptsChosen(shop)));
  // The range check protects the index into kChoiceNames.
  if (!chosen || *chosen < 0 || *chosen > 2) return;
  SaveSetting(shop, ui, kReceiptsSetting, kChoiceNames[*chosen]);
}

}  // namespace ct
