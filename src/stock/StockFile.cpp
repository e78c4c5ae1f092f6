/*
 * Finds a stock line's slot through the index in memory, and reads or writes the record at that
 * slot. Reads take account of changes still waiting in the journal, and writes go through a change
 * unit, so a line written earlier in an open unit is read back as written.
 */
#include "stock/StockFile.h"

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "platform/Ui.h"
#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using Kind = RecordKind<StockRecord>;

// A file that did not open shows as missing, any other failure as `failed`.
bool Reported(Shop& shop, Ui& ui, const Status& result, std::string_view failed) {
  if (result) return true;
  RecordFailure(shop, result);
  if (result.Operation() == FileOp::Open)
    ui.Message(Kind::kNotPresent, "Fatal error");
  else
    ui.Message(failed, "Problem");
  return false;
}

}  // namespace

std::optional<std::int32_t> StockSlot(const Shop& shop, std::int32_t number) {
  // The position found is a place in the index's pairs, not in the file; the slot is stored in the
  // pair.
  const IndexPosition at = FindEntry(shop.stock.index, number);
  if (!at.found) return std::nullopt;
  return shop.stock.index.pairs[at.position].slot;
}

bool ReadStockLine(Shop& shop, Ui& ui, std::int32_t slot) {
  // Read into a copy, so that a failure cannot leave the current record half replaced.
  StockRecord line = shop.stock.current;
  Status read = ReadRecordAt(shop.File(Kind::kFileName), slot, line);
  // What a unit still being collected will write there is what the line is.
  if (shop.journal.Overlay(Kind::kFileName, RecordOffset<StockRecord>(slot), &line, sizeof line)) read = Status::Done();
  if (!Reported(shop, ui, read, "Not able to read mans.dat")) return false;
  shop.stock.current = line;
  shop.stock.currentSlot = slot;
  return true;
}

bool WriteStockLine(Shop& shop, Ui& ui, std::int32_t slot, const StockRecord& line) {
  if (const Status opened = OpenFile(shop.File(Kind::kFileName), OpenMode::Write).status; !opened)
    return Reported(shop, ui, opened, {});
  ChangeUnit unit(shop, ui);
  unit.Write(Kind::kFileName, RecordOffset<StockRecord>(slot),
             std::string_view(reinterpret_cast<const char*>(&line), sizeof line), Kind::kNewWriteFailed, "Problem");
  return unit.Commit();
}

}  // namespace ct
