#include "data/IndexWalk.h"

#include "platform/Ui.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
bool IndexWalk<Record>::Fill(Shop& shop, Ui& ui, ListRows& rows) {
  using Kind = RecordKind<Record>;
  RecordReader reader(shop.File(Kind::kFileName), options_.access);
  if (!reader.IsOpen()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return false;
  }
  if (options_.pageStart) options_.pageStart(shop);
  const bool intoCurrent = options_.buffer == IndexWalkOptions::Buffer::Current;
  const auto& pairs = file_.index.pairs;
  for (; next_ < pairs.size() && !rows.Full(); ++next_) {
    const IndexPair& pair = pairs[next_];
    if (!IsLiveNumber(pair.number)) continue;
    if (options_.filter && !options_.filter(shop, pair.slot)) {
      passedOver_ = next_;
      continue;
    }
    passedOver_.reset();
    Record& record = intoCurrent ? file_.current : comparison_;
    // A record that cannot be read cannot be shown either; the list goes on.
    if (!ReadRecordAt(reader, pair.slot, record)) continue;
    if (intoCurrent) file_.currentSlot = pair.slot;
    if (!rows_(shop, record, rows)) break;
  }
  if (intoCurrent && passedOver_ && next_ == pairs.size() &&
      ReadRecordAt(reader, pairs[*passedOver_].slot, file_.current)) {
    file_.currentSlot = pairs[*passedOver_].slot;
    passedOver_.reset();
  }
  return true;
}

template class IndexWalk<MemberRecord>;
template class IndexWalk<FilmRecord>;
template class IndexWalk<StockRecord>;

}  // namespace ct
