/*
 * Fills one list page from the member index, passing each live, accepted and readable member to
 * the row writer. The position is kept between calls, so the next page carries on from there.
 */
#include "data/MemberIndexWalk.h"

#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {

bool MemberIndexWalk::Fill(Shop& shop, Ui& ui, ListRows& rows) {
  RecordReader reader(shop.File(RecordKind<MemberRecord>::kFileName));
  if (!reader.IsOpen()) {
    ui.Message(RecordKind<MemberRecord>::kNotPresent, "Fatal error");
    return false;
  }
  RecordFile<MemberRecord>& members = shop.members;
  const auto& pairs = members.index.pairs;
  for (; next_ < pairs.size() && !rows.Full(); ++next_) {
    const IndexPair pair = pairs[next_];
    if (!IsLiveNumber(pair.number) || (filter_ && !filter_(shop, pair.slot))) continue;
    MemberRecord& member = buffer_ == Buffer::Current ? members.current : comparison_;
    // A record that cannot be read cannot be shown either; the list goes on.
    if (!ReadRecordAt(reader, pair.slot, member)) continue;
    if (buffer_ == Buffer::Current) members.currentSlot = pair.slot;
    // Leaving by break skips the ++next_, so a member whose rows did not fit is read again as the
    // first of the next page.
    if (!rows_(shop, member, rows)) break;
  }
  return true;
}

}  // namespace ct
