/*
 * Searches a record file by name in two steps: the keys in memory rule out most slots unread, then
 * the name in the record decides. Each call to Next resumes at the saved slot and stops at one
 * match.
 */
#include "data/NameSearch.h"

#include <algorithm>

#include "core/FixedText.h"
#include "records/NameMatch.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
NameSearch<Record>::NameSearch(const Shop& shop, RecordFile<Record>& file, std::string_view typed)
    : path_(shop.File(RecordKind<Record>::kFileName)), file_(&file), text_(SearchTextOf(typed)) {}

// Defined here because unique_ptr needs the complete RecordReader to destroy it, and the header
// only declares that class.
template <class Record>
NameSearch<Record>::~NameSearch() = default;

template <class Record>
bool NameSearch<Record>::Next(Ui& ui) {
  using Kind = RecordKind<Record>;
  const bool continued = started_;
  started_ = true;

  if (!reader_ || !reader_->IsOpen()) reader_ = std::make_unique<RecordReader>(path_);
  RecordReader& reader = *reader_;
  if (!reader.IsOpen()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return false;
  }
  // The smaller count is the limit, so no slot is looked up without a key: with 120 records and
  // 118 keys, slots 0 to 117 are scanned.
  const auto slots = static_cast<std::int32_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(file_->index.recordCount, 0)), file_->keys.size()));
  for (std::int32_t slot = nextSlot_; slot < slots; ++slot) {
    if (!KeysMatch(text_, file_->keys[static_cast<std::size_t>(slot)])) continue;
    Record record;
    if (!ReadRecordAt(reader, slot, record)) {
      ui.Message(continued ? Kind::kNextScanReadFailed : Kind::kScanReadFailed, "Problem");
      // Moves the search to its end, so a further call reports no match instead of reading the bad
      // slot again.
      nextSlot_ = slots;
      return false;
    }
    // Keys loaded from a record whose number was already below 1 are not NUL.
    if (!IsLiveNumber(record.number)) continue;
    if (!NameMatches(text_, TextOf(Kind::Name(record)))) continue;
    file_->current = record;
    file_->currentSlot = slot;
    matchSlot_ = slot;
    nextSlot_ = slot + 1;
    return true;
  }
  nextSlot_ = slots;
  ui.Message("No match found", "Finished", MessageButtons::Ok);
  return false;
}

template class NameSearch<MemberRecord>;
template class NameSearch<FilmRecord>;

}  // namespace ct
