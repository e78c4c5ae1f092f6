/*
 * Lists the live stock lines by walking the stock index and reading each record from the file as
 * its row is made. Fill opens the file on each call and goes on from the index position kept in
 * the object. The records pass through the shop's current stock record, so showing the list
 * changes which line is current.
 */
#include "lists/StockList.h"

#include <cstddef>

#include "core/FixedText.h"
#include "data/ListWindow.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {
namespace {

class StockRows : public ListSource {
 public:
  bool Fill(Shop& shop, Ui& ui, ListRows& rows) override {
    using Kind = RecordKind<StockRecord>;
    RecordReader reader(shop.File(Kind::kFileName));
    if (!reader.IsOpen()) {
      ui.Message(Kind::kNotPresent, "Fatal error");
      return false;
    }
    const auto& pairs = shop.stock.index.pairs;
    for (; next_ < pairs.size() && !rows.Full(); ++next_) {
      const IndexPair pair = pairs[next_];
      // The deleted lines stand first in the index.
      if (!IsLiveNumber(pair.number)) continue;
      StockRecord& line = shop.stock.current;
      // A record that cannot be read is left out without a message, and the walk goes on with the
      // next pair.
      if (!ReadRecordAt(reader, pair.slot, line)) continue;
      // Keeps the slot in step with the record just read into current.
      shop.stock.currentSlot = pair.slot;
      rows.Add(Format("%d", line.number), TextOf(line.description), Format("%.2f, %.2f", line.cost, line.price),
               Format("%d", line.quantity));
    }
    return true;
  }

 private:
  std::size_t next_ = 0;  // the next pair of the stock index
};

}  // namespace

void ShowStockList(Shop& shop, Ui& ui) {
  StockRows rows;
  ShowPagedList(shop, ui, "Stock list", rows, {"Line", "Description", "Cost, price", "Quantity"});
}

}  // namespace ct
