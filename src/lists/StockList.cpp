/*
 * Shows the stock on screen and prints it, by handing a row or line function to a shared walk over
 * the stock index. The functions format one record each and keep nothing between calls; the walk
 * holds the position.
 */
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
#include "print/PrintedColumns.h"
#include "shop/CarefulEntry.h"

namespace ct {
namespace {

bool StockRow(Shop&, const StockRecord& line, ListRows& rows) {
  rows.Add(Format("%d", line.number), TextOf(line.description),
           ListCell::Parts({Format("%.2f", line.cost), Format("%.2f", line.price)}), Format("%d", line.quantity));
  return true;
}

std::optional<std::string> StockLine(StockRecord& s) {
  return Format("%-6d  %-42s  %.2f, %.2f    %d", s.number, std::string(TextOf(s.description)).c_str(), s.cost,
                s.price, s.quantity);
}

constexpr std::string_view kStockHeading = "Numeric stock list: ";

// The careful layout: the screen's headings, cost and price right-aligned.
constexpr PrintedColumn kStockColumns[] = {
    {"Line", 6}, {"Description", 42}, {"Cost", 9, true}, {"Price", 9, true}, {"Quantity", 8, true}};

// The cells must stand in the order of kStockColumns, since they are matched to the widths by
// position alone.
std::optional<std::string> StockColumnsLine(StockRecord& s) {
  return ColumnLine(kStockColumns, {Format("%d", s.number), std::string(TextOf(s.description)), Format("%.2f", s.cost),
                                    Format("%.2f", s.price), Format("%d", s.quantity)});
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
  // No answer or a negative number prints nothing, but 0 is accepted as a start.
  if (!start || *start < 0) return;
  // Read once, so that the line function and the headings belong to the same layout.
  const bool inColumns = CarefulEntry(shop);
  IndexPages<StockRecord> pages(shop, ui, shop.stock, kStockHeading, *start,
                                inColumns ? StockColumnsLine : StockLine,
                                inColumns ? ColumnHeadings(kStockColumns) : std::string());
  PrintJob(ui, kListDocument, std::ref(pages), JobName(kStockHeading));
}

}  // namespace ct
