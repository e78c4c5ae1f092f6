/*
 * Adds, amends and deletes stock lines, each time keeping the file and the index in step. A new
 * line is checked against the index before it is stored; the other two commands ask for a number,
 * turn it into a slot and read the record there. They then change a copy, write it, and only after
 * that update the current record, so a failed write leaves the record in memory as it was read.
 */
#include "stock/StockLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "records/RecordIndex.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "stock/StockDialog.h"
#include "stock/StockFile.h"

namespace ct {
namespace {

constexpr std::int32_t kHighestLineNumber = 2000000000;
// The caption of the unknown-line message, amend included.
constexpr std::string_view kDeleteCaption = "Delete stock line";

// Gives the first problem found, or nothing when the line can be stored. Zero is accepted for the
// quantity, both amounts and the reorder quantity, but not for the line number, which runs from 1
// to the highest inclusive.
std::optional<std::string_view> NewLineProblem(const Shop& shop, const StockRecord& line) {
  if (line.number < 1 || line.number > kHighestLineNumber) return "Number outside range.";
  if (line.quantity < 0 || line.cost < 0 || line.price < 0 || line.reorderQuantity < 0) return "Invalid entry";
  if (FindEntry(shop.stock.index, line.number).found) return "Number in use.";
  return std::nullopt;
}

// The line asked for and its slot; nothing when Cancel was pressed, the
// number is below 1 (no message) or it is not a line (its message shown).
std::optional<std::int32_t> AskForLine(Shop& shop, Ui& ui, std::string_view question) {
  const std::optional<std::int32_t> number = AskWholeNumber(ui, EntryRulesOf(shop), question, "1", Signs::None);
  if (!number || *number < 1) return std::nullopt;
  const std::optional<std::int32_t> slot = StockSlot(shop, *number);
  if (!slot) ui.Message("Line does not exist", kDeleteCaption);
  return slot;
}

}  // namespace

void NewStockLine(Shop& shop, Ui& ui) {
  // This is a reference, so the dialog fills the current record itself, and shop.stock is what
  // gets stored below. After a Cancel or a refused entry the current record is the unsaved new
  // line, not the one held before.
  StockRecord& line = shop.stock.current;
  line = StockRecord{};
  line.number = LowestFreeNumber(shop.stock.index);
  if (!RunStockDialog(ui, EntryRulesOf(shop), StockDialogMode::New, line)) return;
  if (const auto problem = NewLineProblem(shop, line)) {
    ui.Message(*problem, "Problem");
    return;
  }
  // The index takes the line only once it is in the file.
  if (!StoreNewRecord(shop, ui, shop.stock)) return;
  const RecordIndex& index = shop.stock.index;
  shop.pane.AppendLine(Format("New stock line: %d %s", line.number, std::string(TextOf(line.description)).c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(Format("Stock records: %d (%d deleted)", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
}

void AmendStockLine(Shop& shop, Ui& ui) {
  const std::optional<std::int32_t> slot = AskForLine(shop, ui, "Enter the line to amend");
  if (!slot || !ReadStockLine(shop, ui, *slot)) return;
  const std::int32_t number = shop.stock.current.number;
  StockRecord amended = shop.stock.current;
  if (!RunStockDialog(ui, EntryRulesOf(shop), StockDialogMode::Amend, amended)) return;
  if (amended.number != number) {
    ui.Message("Not possible to change number", "Problem");
    return;
  }
  if (!WriteStockLine(shop, ui, *slot, amended)) return;
  shop.stock.current = amended;
}

void DeleteStockLine(Shop& shop, Ui& ui) {
  const std::optional<std::int32_t> slot = AskForLine(shop, ui, "Enter the line to delete");
  if (!slot || !ReadStockLine(shop, ui, *slot)) return;
  StockRecord deleted = shop.stock.current;
  // Kept from before the mark, so that the index entry is removed under the number it was filed
  // by, whatever marking does to the record.
  const std::int32_t number = deleted.number;
  MarkDeleted(deleted);
  if (!WriteStockLine(shop, ui, *slot, deleted)) return;
  shop.stock.current = deleted;
  // The entry goes last: when the write fails, the line is still in the index and can still be
  // found.
  DeleteEntry(shop.stock.index, number, *slot);
  ui.Message("Line deleted.", kDeleteCaption);
}

}  // namespace ct
