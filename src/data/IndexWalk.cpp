/*
 * Fills list pages from the index pairs, reading a record only when its number is live and the
 * filter lets it through. With a filter, Fill first looks ahead for candidates so that one read
 * can fetch several, and then the main loop reads and shows them in index order. The position and
 * the last pair passed over are kept between pages, so one walk object must serve the whole list.
 */
#include "data/IndexWalk.h"

#include <algorithm>

#include "platform/Ui.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
bool IndexWalk<Record>::Fill(Shop& shop, Ui& ui, ListRows& rows) {
  using Kind = RecordKind<Record>;
  RecordReader reader(shop.File(Kind::kFileName), options_.access);
  // Leaving here changes no resume state, so the same page can be asked for again.
  if (!reader.IsOpen()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return false;
  }
  if (options_.pageStart) options_.pageStart(shop);
  const bool intoCurrent = options_.buffer == IndexWalkOptions::Buffer::Current;
  const auto& pairs = file_.index.pairs;
  const SlotBits* const marked = options_.marked;
  const auto wanted = [&](const IndexPair& pair) {
    return (!marked || static_cast<std::size_t>(pair.slot) >= marked->Size() || marked->Test(pair.slot)) &&
           options_.filter(shop, pair.slot);
  };
  // The records a filtered page will most likely read, found first as far as
  // one read ahead reaches: when there are several, that read brings them all.
  std::size_t decided = next_, taken = 0;
  if (options_.filter) {
    candidates_.clear();
    std::int64_t from = 0, to = 0;
    for (; decided < pairs.size() && candidates_.size() < static_cast<std::size_t>(rows.Left()); ++decided) {
      const IndexPair& pair = pairs[decided];
      const std::int64_t at = RecordOffset<Record>(pair.slot);
      // The span is measured with this pair included. Stopping leaves `decided` at the pair, so
      // the main loop asks the filter about it and those after it.
      if (!candidates_.empty() && (std::max(to, at + static_cast<std::int64_t>(sizeof(Record))) -
                                   std::min(from, at)) > static_cast<std::int64_t>(RecordReader::kReadAhead))
        break;
      if (!IsLiveNumber(pair.number) || !wanted(pair)) continue;
      from = candidates_.empty() ? at : std::min(from, at);
      to = std::max(to, at + static_cast<std::int64_t>(sizeof(Record)));
      candidates_.push_back(decided);
    }
    if (candidates_.size() > 1) reader.ReadAhead(from, to);
  }
  for (; next_ < pairs.size() && !rows.Full(); ++next_) {
    const IndexPair& pair = pairs[next_];
    if (!IsLiveNumber(pair.number)) continue;
    // Below `decided` the answer is already in candidates_, so the filter is not asked twice.
    const bool take = next_ < decided ? taken < candidates_.size() && candidates_[taken] == next_
                                      : !options_.filter || wanted(pair);
    if (next_ < decided && take) ++taken;
    if (!take) {
      passedOver_ = next_;
      continue;
    }
    passedOver_.reset();
    Record& record = intoCurrent ? file_.current : comparison_;
    // A record that cannot be read cannot be shown either; the list goes on.
    if (!ReadRecordAt(reader, pair.slot, record)) continue;
    if (intoCurrent) file_.currentSlot = pair.slot;
    // Leaving by break skips ++next_, so the record that did not fit is read again for the next
    // page.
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
