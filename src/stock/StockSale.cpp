#include "stock/StockSale.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "stock/StockDialog.h"
#include "stock/StockFile.h"

namespace ct {
namespace {

constexpr std::string_view kCaption = "Sale of stock";

// Asked until the number is one the shelf can give: not above the quantity
// held, and not below 0, since a sale can neither put items back on the shelf
// nor take money out of the drawer.
std::optional<std::int32_t> AskItems(Ui& ui, EntryRules rules, std::int32_t held) {
  for (;;) {
    const std::optional<std::int32_t> answer =
        AskWholeNumber(ui, rules, Format("Enter the number of items (%d held): ", held), "1");
    if (!answer) return std::nullopt;
    const std::int32_t items = *answer;
    if (items > held)
      ui.Message(Format("Request exceeds number in stock (%d).", held), kCaption);
    else if (items < 0)
      ui.Message("Invalid entry", "Problem");
    else
      return items;
  }
}

}  // namespace

void SellStock(Shop& shop, Ui& ui) {
  const EntryRules rules = EntryRulesOf(shop);
  const std::optional<std::int32_t> number = AskWholeNumber(ui, rules, "Enter the line number:", "1", Signs::None);
  if (!number) return;
  const std::optional<std::int32_t> slot = StockSlot(shop, *number);
  if (!slot || !ReadStockLine(shop, ui, *slot)) return;

  const std::optional<std::int32_t> items = AskItems(ui, rules, shop.stock.current.quantity);
  if (!items) return;
  StockRecord sold = shop.stock.current;
  sold.quantity -= *items;
  const float total = static_cast<float>(*items) * sold.price;
  if (!RunStockDialog(ui, rules, StockDialogMode::Sale, sold, {*items, total})) return;
  // The line, the log entry and the takings saved with them stand together.
  ChangeUnit unit(shop, ui);
  if (!WriteStockLine(shop, ui, *slot, sold)) return;
  shop.stock.current = sold;

  // One space after the date, unlike the other entries. The items have left
  // the shelf once the line is written, so a log that cannot be written does
  // not keep their money out of the takings.
  AppendLogEntry(shop, ui,
                 LogEntryPrefix(shop) + Format(" Sale: Line %d, number: %d Total: %.2f\r\n", sold.number, *items, total),
                 LogFailureMessage::FatalError);
  shop.config.takingsToday += total;
  SaveConfigBlock(shop, ui);
  if (!unit.Commit()) return;
  // Careful entry shows in the pane what the sale took, as a rental's cost shows.
  if (CarefulEntry(shop)) {
    shop.pane.AppendLine(Format("Sale: %d x %s, %.2f", *items, std::string(TextOf(sold.description)).c_str(),
                                static_cast<double>(total)));
    shop.pane.AppendLine("  ");
  }
  if (sold.quantity < sold.reorderQuantity) ui.Message("Re-order level reached", "Helpful hint");
}

}  // namespace ct
