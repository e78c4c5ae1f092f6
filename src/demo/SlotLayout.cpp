#include "demo/SlotLayout.h"

#include <algorithm>

namespace ct::demo {

int DeletedSlotsFor(int liveRecords) { return std::max(2, liveRecords / 100); }

SlotLayout::SlotLayout(int liveRecords, DemoRandom random)
    : deleted_(static_cast<std::size_t>(liveRecords + DeletedSlotsFor(liveRecords)), false), live_(liveRecords) {
  for (int left = DeletedSlotsFor(liveRecords); left > 0;) {
    const int slot = random.Below(Slots());
    if (deleted_[static_cast<std::size_t>(slot)]) continue;
    deleted_[static_cast<std::size_t>(slot)] = true;
    --left;
  }
}

int SlotLayout::RandomLiveSlot(DemoRandom& random) const {
  // Few slots are deleted, so the next slot along is nearly always live.
  int slot = random.Below(Slots());
  while (IsDeleted(slot)) slot = (slot + 1) % Slots();
  return slot;
}

}  // namespace ct::demo
