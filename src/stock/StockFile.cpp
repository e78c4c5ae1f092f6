#include "stock/StockFile.h"

#include <string_view>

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

}  // namespace

std::optional<std::int32_t> StockSlot(const Shop& shop, std::int32_t number) {
  const IndexPosition at = FindEntry(shop.stock.index, number);
  if (!at.found) return std::nullopt;
  return shop.stock.index.pairs[at.position].slot;
}

bool ReadStockLine(Shop& shop, Ui& ui, std::int32_t slot) {
  StockRecord read{};
  IoResult result = ReadRecordAt(shop.File(Kind::kFileName), slot, read);
  // A change not yet applied to the file is what the line holds.
  if (shop.journal.Overlay(Kind::kFileName, RecordOffset<StockRecord>(slot), &read, sizeof read))
    result = IoResult::Done;
  switch (result) {
    case IoResult::Done: break;
    case IoResult::NotOpened: ui.Message(Kind::kNotPresent, "Fatal error"); return false;
    case IoResult::Failed: ui.Message("Not able to read mans.dat", "Problem"); return false;
  }
  shop.stock.current = read;
  shop.stock.currentSlot = slot;
  return true;
}

bool WriteStockLine(Shop& shop, Ui& ui, std::int32_t slot, const StockRecord& line) {
  if (!OpenFile(shop.File(Kind::kFileName), OpenMode::Write).status.Ok()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return false;
  }
  // Joins the unit of a command that changes more than the line.
  ChangeUnit unit(shop, ui);
  unit.Write(Kind::kFileName, RecordOffset<StockRecord>(slot),
             std::string_view(reinterpret_cast<const char*>(&line), sizeof line), Kind::kNewWriteFailed, "Problem");
  return unit.Commit();
}

}  // namespace ct
