#pragma once
// A record file's index, keys and counters as they were before a change, put
// back when its change unit is dropped. Kept in ordinary heap storage: a copy
// of this size is then re-used from one command to the next, where the file's
// own storage, in large pages, would be fresh pages to fault in every time.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ChangeUnit.h"
#include "records/RecordFile.h"

namespace ct {

class IndexSnapshot {
 public:
  template <class Record>
  explicit IndexSnapshot(const RecordFile<Record>& file)
      : pairs_(file.index.pairs.begin(), file.index.pairs.end()),
        keys_(file.keys.begin(), file.keys.end()),
        recordCount_(file.index.recordCount),
        deletedCount_(file.index.deletedCount),
        onSystemCount_(file.index.onSystemCount) {}

  template <class Record>
  void RestoreInto(RecordFile<Record>& file) const {
    file.index.pairs.assign(pairs_.begin(), pairs_.end());
    file.keys.assign(keys_.begin(), keys_.end());
    file.index.recordCount = recordCount_;
    file.index.deletedCount = deletedCount_;
    file.index.onSystemCount = onSystemCount_;
  }

 private:
  std::vector<IndexPair> pairs_;
  std::vector<SortKey> keys_;
  std::int32_t recordCount_;
  std::int32_t deletedCount_;
  std::int32_t onSystemCount_;
};

// The index, keys and counters as they are now, for the unit if it is
// dropped; the unit itself puts the current record back.
template <class Record>
void KeepIndexForDrop(ChangeUnit& unit, RecordFile<Record>& file) {
  auto before = std::make_shared<const IndexSnapshot>(file);
  unit.OnDrop([&file, before] { before->RestoreInto(file); });
}

}  // namespace ct
