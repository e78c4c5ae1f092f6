/*
 * Finds, reads and writes single stock records by slot. A line number becomes a slot through the
 * index, and the slot becomes a byte offset in the file. Writes go through a change unit, and
 * reads lay the journal's pending bytes over what the file gave, so a command sees its own
 * uncommitted write.
 */
#include "stock/StockFile.h"

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "platform/Ui.h"
#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using Kind = RecordKind<StockRecord>;

bool Reported(Ui& ui, IoResult result, std::string_view failed) {
  switch (result) {
    case IoResult::Done: return true;
    case IoResult::NotOpened: ui.Message(Kind::kNotPresent, "Fatal error"); return false;
    case IoResult::Failed: ui.Message(failed, "Problem"); return false;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> StockSlot(const Shop& shop, std::int32_t number) {
  const IndexPosition at = FindEntry(shop.stock.index, number);
  if (!at.found) return std::nullopt;
  return shop.stock.index.pairs[at.position].slot;
}

bool ReadStockLine(Shop& shop, Ui& ui, std::int32_t slot) {
  // Reading into a copy keeps the current record and its slot matched: both change together, after
  // the read has succeeded.
  StockRecord line = shop.stock.current;
  IoResult read = ReadRecordAt(shop.File(Kind::kFileName), slot, line);
  // What a unit still being collected will write there is what the line is.
  if (shop.journal.Overlay(Kind::kFileName, RecordOffset<StockRecord>(slot), &line, sizeof line)) read = IoResult::Done;
  if (!Reported(ui, read, "Not able to read mans.dat")) return false;
  shop.stock.current = line;
  shop.stock.currentSlot = slot;
  return true;
}

bool WriteStockLine(Shop& shop, Ui& ui, std::int32_t slot, const StockRecord& line) {
  // This opening only tests that the file can be written, so the not-present message comes before
  // a change unit is begun.
  if (!OpenFile(shop.File(Kind::kFileName), OpenMode::Write).status) return Reported(ui, IoResult::NotOpened, {});
  ChangeUnit unit(shop, ui);
  unit.Write(Kind::kFileName, RecordOffset<StockRecord>(slot),
             std::string_view(reinterpret_cast<const char*>(&line), sizeof line), Kind::kNewWriteFailed, "Problem");
  return unit.Commit();
}

}  // namespace ct
