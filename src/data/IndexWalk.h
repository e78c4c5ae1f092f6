#pragma once
// The lists that follow the index of a record file: a walk in ascending number
// from a start position, resumed by "More" at the next pair.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/ListWindow.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFile.h"
#include "records/RecordIo.h"
#include "records/SlotBits.h"
#include "records/StockRecord.h"

namespace ct {

// Decides from the slot alone, before reading; false passes it over unread.
using SlotFilter = std::function<bool(Shop&, std::int32_t slot)>;

struct IndexWalkOptions {
  // The lists read into the current record; the new member's duplicate checks
  // read into a record of their own, as the new member is the current one.
  enum class Buffer { Current, Comparison };
  Buffer buffer = Buffer::Current;
  RecordReader::Access access = RecordReader::Access::Positioned;
  // Into the current record, a walk that passes records over unread still
  // leaves current what a walk reading every one would: at the end of the
  // index, the last record passed over when no record was read after it.
  SlotFilter filter{};
  // When given, the filter is asked only about the slots marked here (or
  // beyond its end): the others it would refuse, and a bit costs less to test.
  const SlotBits* marked = nullptr;
  // Runs as each page begins, before the filter is asked.
  std::function<void(Shop&)> pageStart{};
};

template <class Record>
class IndexWalk : public ListSource {
 public:
  // Writes a record's rows, or none when it is not selected. False when they
  // do not fit on this page: the record then opens the next one.
  using Rows = std::function<bool(Shop&, const Record&, ListRows&)>;

  IndexWalk(RecordFile<Record>& file, std::size_t from, Rows rows, IndexWalkOptions options = {})
      : file_(file), next_(from), rows_(std::move(rows)), options_(std::move(options)) {}

  bool Fill(Shop& shop, Ui& ui, ListRows& rows) override;

 private:
  RecordFile<Record>& file_;
  std::size_t next_;
  Rows rows_;
  IndexWalkOptions options_;
  Record comparison_{};
  // The position of the last pair passed over unread since the last read.
  std::optional<std::size_t> passedOver_;
  std::vector<std::size_t> candidates_;  // the positions a filtered page found first
};

extern template class IndexWalk<MemberRecord>;
extern template class IndexWalk<FilmRecord>;
extern template class IndexWalk<StockRecord>;

}  // namespace ct
