#include "lists/StockList.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/IndexWalk.h"
#include "lists/IndexPages.h"
#include "print/DocumentNames.h"
#include "shop/CarefulEntry.h"

namespace ct {
namespace {

bool StockRow(Shop&, const StockRecord& line, ListRows& rows) {
  rows.Add(Format("%d", line.number), TextOf(line.description), Format("%.2f, %.2f", line.cost, line.price),
           Format("%d", line.quantity));
  return true;
}

std::optional<std::string> StockLine(StockRecord& s) {
  return Format("%-6d  %-42s  %.2f, %.2f    %d", s.number, std::string(TextOf(s.description)).c_str(), s.cost,
                s.price, s.quantity);
}

}  // namespace

void ShowStockList(Shop& shop, Ui& ui) {
  // From the first pair: the walk passes over the deleted lines standing first.
  IndexWalk<StockRecord> rows(shop.stock, 0, StockRow);
  ShowPagedList(shop, ui, "Stock list", rows, {"Line", "Description", "Cost, price", "Quantity"});
}

void PrintStockList(Shop& shop, Ui& ui) {
  const std::optional<std::int32_t> start =
      AskWholeNumber(ui, EntryRulesOf(shop), "Print stock lines from number:", "1", Signs::None);
  if (!start || *start < 0) return;
  IndexPages<StockRecord> pages(shop, ui, shop.stock, "Numeric stock list: ", *start, StockLine);
  PrintJob(ui, kListDocument, std::ref(pages));
}

}  // namespace ct
