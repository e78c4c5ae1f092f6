#pragma once
// A record written in a change unit brings its slot's facts, and the counts
// they make, along at once; a dropped unit puts them back.

#include <cstdint>
#include <memory>

#include "data/ChangeUnit.h"
#include "records/RecordFacts.h"
#include "records/RecordFile.h"

namespace ct {

// The slot is to hold `written`. A slot the table does not reach is left
// unknown (the lists then read it).
template <class Record>
void TakeSlotFacts(ChangeUnit& unit, RecordFile<Record>& file, std::int32_t slot, const Record& written) {
  if constexpr (kHasFacts<Record>) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= KnownSlots(file.facts)) return;
    const auto now = FactsKind<Record>::Of(written);
    const auto before = FactsAt(file.facts, slot);
    // What may need memory comes first, so that nothing has changed when it
    // fails, and putting the facts back needs none.
    HoldFacts(file.facts, now);
    unit.OnDrop([&file, slot, before] { ReplaceSlotFacts(file.facts, slot, before); });
    ReplaceSlotFacts(file.facts, slot, now);
  }
}

}  // namespace ct
