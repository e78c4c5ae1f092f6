#include "records/RecordIndex.h"

#include <algorithm>
#include <new>

namespace ct {

namespace {

bool NumberBelow(const IndexPair& pair, std::int32_t number) { return pair.number < number; }

bool HasDeletedPair(const RecordIndex& index) {
  return !index.pairs.empty() && !IsLiveNumber(index.pairs.front().number);
}

}  // namespace

IndexPosition FindEntry(const RecordIndex& index, std::int32_t number) {
  if (!IsLiveNumber(number)) return {0, false};
  const auto begin = index.pairs.begin();
  const auto at = std::lower_bound(begin, index.pairs.end(), number, NumberBelow);
  return {static_cast<std::size_t>(at - begin), at != index.pairs.end() && at->number == number};
}

std::size_t FirstLivePosition(const RecordIndex& index) {
  const auto begin = index.pairs.begin();
  return static_cast<std::size_t>(std::lower_bound(begin, index.pairs.end(), 1, NumberBelow) - begin);
}

std::int32_t LowestFreeNumber(const RecordIndex& index) {
  const IndexPair* live = index.pairs.data() + FirstLivePosition(index);
  const IndexPair* end = index.pairs.data() + index.pairs.size();
  // Live numbers are unique and ascending, so the pairs holding 1, 2, 3, ... in
  // their own places form a prefix, and its end is the first gap.
  const IndexPair* gap =
      std::partition_point(live, end, [live](const IndexPair& pair) { return pair.number == (&pair - live) + 1; });
  return static_cast<std::int32_t>(gap - live) + 1;
}

std::int32_t NewRecordSlot(const RecordIndex& index) {
  return HasDeletedPair(index) ? index.pairs.front().slot : index.recordCount;
}

bool MakeRoomForNewEntry(RecordIndex& index) {
  try {
    if (index.pairs.size() == index.pairs.capacity())
      index.pairs.reserve(std::max<std::size_t>(index.pairs.size() * 2, index.pairs.size() + 100));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool MakeRoomForNewEntry(RecordIndex& index, SortKeys& keys) {
  if (!MakeRoomForNewEntry(index)) return false;
  const auto slot = static_cast<std::size_t>(NewRecordSlot(index));
  try {
    if (keys.size() <= slot) keys.resize(slot + 1, SortKey{});
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::optional<std::int32_t> InsertEntry(RecordIndex& index, std::int32_t number) {
  const IndexPosition at = FindEntry(index, number);
  if (!IsLiveNumber(number) || at.found || !MakeRoomForNewEntry(index)) return std::nullopt;
  auto& pairs = index.pairs;
  const auto p = static_cast<std::ptrdiff_t>(at.position);
  std::int32_t slot;
  if (HasDeletedPair(index)) {
    // The oldest deleted pair leaves the front and the new pair takes its place
    // in the order: one move of the pairs in between.
    slot = pairs.front().slot;
    std::move(pairs.begin() + 1, pairs.begin() + p, pairs.begin());
    pairs[at.position - 1] = {number, slot};
    --index.deletedCount;
  } else {
    slot = index.recordCount;
    pairs.insert(pairs.begin() + p, {number, slot});
    ++index.recordCount;
  }
  ++index.onSystemCount;
  return slot;
}

std::optional<std::int32_t> InsertEntry(RecordIndex& index, SortKeys& keys, std::int32_t number, SortKey key) {
  if (!MakeRoomForNewEntry(index, keys)) return std::nullopt;
  const std::optional<std::int32_t> slot = InsertEntry(index, number);
  if (slot) keys[static_cast<std::size_t>(*slot)] = key;
  return slot;
}

std::vector<std::int32_t> NewRecordSlots(const RecordIndex& index, std::size_t count) {
  std::vector<std::int32_t> slots;
  slots.reserve(count);
  const std::size_t deleted = FirstLivePosition(index);
  for (std::size_t i = 0; i < count && i < deleted; ++i) slots.push_back(index.pairs[i].slot);
  for (std::int32_t end = index.recordCount; slots.size() < count;) slots.push_back(end++);
  return slots;
}

void InsertEntries(RecordIndex& index, SortKeys& keys, std::span<const NewEntry> entries) {
  const std::vector<std::int32_t> slots = NewRecordSlots(index, entries.size());
  const std::size_t reused = std::min(entries.size(), FirstLivePosition(index));
  const std::size_t appended = entries.size() - reused;
  // Built apart and swapped in, so a failed allocation leaves the index whole.
  IndexPairs pairs;
  pairs.reserve(index.pairs.size() - reused + entries.size());
  pairs.insert(pairs.end(), index.pairs.begin() + static_cast<std::ptrdiff_t>(reused), index.pairs.end());
  const auto added = static_cast<std::ptrdiff_t>(pairs.size());
  for (std::size_t i = 0; i < entries.size(); ++i) pairs.push_back({entries[i].number, slots[i]});
  const auto byNumber = [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; };
  std::sort(pairs.begin() + added, pairs.end(), byNumber);
  // The deleted pairs left stay first, in their order: the merge is stable.
  std::inplace_merge(pairs.begin(), pairs.begin() + added, pairs.end(), byNumber);
  const auto slotsNeeded = static_cast<std::size_t>(index.recordCount) + appended;
  if (keys.size() < slotsNeeded) keys.resize(slotsNeeded, SortKey{});
  index.pairs.swap(pairs);
  for (std::size_t i = 0; i < entries.size(); ++i) keys[static_cast<std::size_t>(slots[i])] = entries[i].key;
  index.recordCount += static_cast<std::int32_t>(appended);
  index.deletedCount -= static_cast<std::int32_t>(reused);
  index.onSystemCount += static_cast<std::int32_t>(entries.size());
}

bool DeleteEntry(RecordIndex& index, std::int32_t number, std::int32_t slot) {
  const IndexPosition at = FindEntry(index, number);
  if (!at.found) return false;
  auto& pairs = index.pairs;
  // The live pair leaves its place and a deleted pair joins the end of the
  // deleted ones: one move of the pairs in between.
  const auto d = static_cast<std::ptrdiff_t>(FirstLivePosition(index));
  const auto q = static_cast<std::ptrdiff_t>(at.position);
  std::move_backward(pairs.begin() + d, pairs.begin() + q, pairs.begin() + q + 1);
  pairs[static_cast<std::size_t>(d)] = {-1, slot};
  ++index.deletedCount;
  --index.onSystemCount;
  return true;
}

bool DeleteEntry(RecordIndex& index, SortKeys& keys, std::int32_t number, std::int32_t slot) {
  // The keys follow the file, which already holds the deleted record.
  if (slot >= 0 && static_cast<std::size_t>(slot) < keys.size()) keys[static_cast<std::size_t>(slot)] = {};
  return DeleteEntry(index, number, slot);
}

void ResetIndex(RecordIndex& index, std::int32_t recordCount) {
  index.pairs.clear();
  index.pairs.reserve(static_cast<std::size_t>(std::max(recordCount, 0)) + 100);
  index.recordCount = recordCount;
  index.deletedCount = 0;
  index.onSystemCount = 0;
}

void SortIndex(RecordIndex& index) {
  // A file is nearly in order: its live numbers mostly run in slot order, with
  // the deleted records scattered between them. Moving the deleted pairs to the
  // front (in slot order) and sorting only what is still out of order gives the
  // stable sort's result at the cost of a pass in the usual case.
  const auto byNumber = [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; };
  auto& pairs = index.pairs;
  const auto live = std::stable_partition(pairs.begin(), pairs.end(),
                                          [](const IndexPair& pair) { return !IsLiveNumber(pair.number); });
  if (!std::is_sorted(pairs.begin(), live, byNumber)) std::stable_sort(pairs.begin(), live, byNumber);
  if (!std::is_sorted(live, pairs.end(), byNumber)) std::stable_sort(live, pairs.end(), byNumber);
}

}  // namespace ct
