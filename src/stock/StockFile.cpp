#include "stock/StockFile.h"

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
  if (!Reported(ui, ReadRecordAt(shop.File(Kind::kFileName), slot, shop.stock.current), "Not able to read mans.dat"))
    return false;
  shop.stock.currentSlot = slot;
  return true;
}

bool WriteStockLine(Shop& shop, Ui& ui, std::int32_t slot, const StockRecord& line) {
  return Reported(ui, WriteRecordAt(shop.File(Kind::kFileName), slot, line), Kind::kNewWriteFailed);
}

}  // namespace ct
