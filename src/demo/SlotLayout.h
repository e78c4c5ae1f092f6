#pragma once
// Which slots of a demo record file hold live records and which deleted ones.
// Slot s was given number s + 1 when it was added, so the live numbers run in
// file order with a gap wherever a record has since been deleted.

#include <cstdint>
#include <vector>

#include "demo/DemoRandom.h"

namespace ct::demo {

// About one record in a hundred has been deleted, and never fewer than two.
int DeletedSlotsFor(int liveRecords);

class SlotLayout {
 public:
  SlotLayout(int liveRecords, DemoRandom random);

  int Slots() const { return static_cast<int>(deleted_.size()); }
  int LiveCount() const { return live_; }
  bool IsDeleted(int slot) const { return deleted_[static_cast<std::size_t>(slot)]; }
  std::int32_t NumberAt(int slot) const { return IsDeleted(slot) ? -1 : slot + 1; }
  int RandomLiveSlot(DemoRandom& random) const;
  std::int32_t RandomLiveNumber(DemoRandom& random) const { return RandomLiveSlot(random) + 1; }

 private:
  std::vector<bool> deleted_;
  int live_;
};

}  // namespace ct::demo
