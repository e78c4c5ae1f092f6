#pragma once
// Values kept for a few slots of a record file, in slot order: the due date
// of each film on hire, the due dates of each member with a transaction open.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ct {

template <class Value>
class SlotMap {
 public:
  const Value* Find(std::int32_t slot) const {
    const auto at = Position(slot);
    return at != entries_.end() && at->slot == slot ? &at->value : nullptr;
  }
  // Puts a value in for the slot. Needs memory only for a slot not yet held
  // and no room made; MakeRoom makes room for one.
  void Put(std::int32_t slot, const Value& value) {
    const auto at = Position(slot);
    if (at != entries_.end() && at->slot == slot)
      at->value = value;
    else
      entries_.insert(at, Entry{slot, value});
  }
  void Erase(std::int32_t slot) {
    const auto at = Position(slot);
    if (at != entries_.end() && at->slot == slot) entries_.erase(at);
  }
  // May throw std::bad_alloc. Erasing keeps the room, so a change put back
  // never needs memory.
  void MakeRoom() {
    if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.size() * 2 + 16);
  }
  // For a slot above every one held: the start-up's pass, in file order.
  void Append(std::int32_t slot, const Value& value) { entries_.push_back(Entry{slot, value}); }

  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::int32_t slot;
    Value value;
  };
  auto Position(std::int32_t slot) const {
    return std::lower_bound(entries_.begin(), entries_.end(), slot,
                            [](const Entry& entry, std::int32_t s) { return entry.slot < s; });
  }
  auto Position(std::int32_t slot) {
    return std::lower_bound(entries_.begin(), entries_.end(), slot,
                            [](const Entry& entry, std::int32_t s) { return entry.slot < s; });
  }

  std::vector<Entry> entries_;
};

}  // namespace ct
