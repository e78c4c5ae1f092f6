#pragma once
// The in-memory index of a record file: a (number, slot) pair for every record,
// deleted ones included, and the file's counters. Members, films and stock
// lines share this code; the stock file has no sort keys.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "records/SortKeys.h"

namespace ct {

// Trivial, as SortKey: sizing the index of a whole file writes nothing.
struct IndexPair {
  std::int32_t number;
  std::int32_t slot;
};
static_assert(std::is_trivial_v<IndexPair>);

// In number order, the deleted ones first. Grown only by writing the pairs
// it gains (resize leaves them unset).
using IndexPairs = std::vector<IndexPair, LargeArrayAllocator<IndexPair>>;

// A number below 1 is never looked up: such a pair stands for a deleted record.
constexpr bool IsLiveNumber(std::int32_t number) { return number >= 1; }

struct RecordIndex {
  // Ascending by number, so the deleted pairs come first, in the order in
  // which their slots will be re-used. The end of the vector ends the index.
  IndexPairs pairs;
  std::int32_t recordCount = 0;    // records in the file, deleted ones included
  std::int32_t deletedCount = 0;   // records whose number is below 1
  std::int32_t onSystemCount = 0;  // live records
};

struct IndexPosition {
  std::size_t position = 0;  // of the pair, or where the number would go
  bool found = false;
};

// Binary search over the sorted pairs. A number below 1 is never found.
IndexPosition FindEntry(const RecordIndex& index, std::int32_t number);

// The position of the first live pair (the number of deleted pairs before it).
std::size_t FirstLivePosition(const RecordIndex& index);

// The number offered for a new record: the first gap in 1, 2, 3, ...
std::int32_t LowestFreeNumber(const RecordIndex& index);

// Where the next new record goes: the oldest deleted slot, or the end of the file.
std::int32_t NewRecordSlot(const RecordIndex& index);

// Makes sure the next InsertEntry needs no allocation. False when the memory
// cannot be had; the index is unchanged then.
bool MakeRoomForNewEntry(RecordIndex& index);
bool MakeRoomForNewEntry(RecordIndex& index, SortKeys& keys);

// Enters a new live number at NewRecordSlot and counts it: a re-used slot leaves
// the deleted pairs, an append grows recordCount. Call it once the record is in
// the file. Gives the slot, or nothing (index unchanged) for a number below 1,
// a number already present, or no memory.
std::optional<std::int32_t> InsertEntry(RecordIndex& index, std::int32_t number);
std::optional<std::int32_t> InsertEntry(RecordIndex& index, SortKeys& keys, std::int32_t number, SortKey key);

// Many new records at once, as an import brings them. The slots they go to,
// in the order InsertEntry would give them one after another: the deleted
// slots oldest first, then the end of the file.
std::vector<std::int32_t> NewRecordSlots(const RecordIndex& index, std::size_t count);
// Enters them all in those slots, with their keys, and counts them: one
// merge of the index instead of a move per record. The numbers are live,
// distinct and not yet in the index. May throw std::bad_alloc, leaving the
// index as it was.
struct NewEntry {
  std::int32_t number;
  SortKey key;
};
void InsertEntries(RecordIndex& index, SortKeys& keys, std::span<const NewEntry> entries);

// The record in slot has been written back as deleted: its pair becomes a
// deleted pair behind the older ones and the slot's keys become NUL. False (and
// the index unchanged) when the number is not live in the index.
bool DeleteEntry(RecordIndex& index, std::int32_t number, std::int32_t slot);
bool DeleteEntry(RecordIndex& index, SortKeys& keys, std::int32_t number, std::int32_t slot);

// Building an index from a file, in slot order, then sorting it once. These
// allocate as they go and may throw std::bad_alloc.
void ResetIndex(RecordIndex& index, std::int32_t recordCount);
// Inline: the start-up calls them once per record of every file.
inline void AddLoadedRecord(RecordIndex& index, std::int32_t number, std::int32_t slot) {
  index.pairs.push_back({number, slot});
  ++(IsLiveNumber(number) ? index.onSystemCount : index.deletedCount);
}
inline void AddLoadedRecord(RecordIndex& index, SortKeys& keys, std::int32_t number, std::int32_t slot, SortKey key) {
  AddLoadedRecord(index, number, slot);
  if (keys.size() <= static_cast<std::size_t>(slot)) keys.resize(static_cast<std::size_t>(slot) + 1, SortKey{});
  keys[static_cast<std::size_t>(slot)] = key;
}
// Stable, so pairs of equal number keep their slot order: the deleted pairs are
// then re-used in file order.
void SortIndex(RecordIndex& index);

}  // namespace ct
