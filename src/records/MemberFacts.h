#pragma once
// What the member lists and the activity count need of each member slot, kept
// in memory beside the sort keys: whether the member is live with a
// transaction open and, for such a member, the span of the due dates of the
// films he holds. The overdue list then reads only the members one of whose
// films may be late, and the status counts without reading the file.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/Clock.h"
#include "core/LargeArrayAllocator.h"
#include "records/MemberRecord.h"

namespace ct {

// Day numbers (see DayNumberOf). Both 0: no transaction open (or a deleted
// member). Open without a film held: earliest kNoDue, latest 0. A due date
// without a day number counts as the earliest possible, 1, so that the
// member is always read.
struct MemberSlotFacts {
  std::uint16_t earliestDue;
  std::uint16_t latestDue;
};
static_assert(std::is_trivial_v<MemberSlotFacts> && sizeof(MemberSlotFacts) == 4);

inline constexpr std::uint16_t kNoDue = 0xFFFF;
inline constexpr MemberSlotFacts kNoMemberFacts{0, 0};

// From a record, or from the bytes of one as they lie in the file.
MemberSlotFacts MemberFactsOf(const MemberRecord& member);
MemberSlotFacts MemberFactsOfBytes(const unsigned char* record);
inline bool IsOpen(const MemberSlotFacts& facts) { return facts.earliestDue != 0; }

// The dates at which an item can be late at the reading: every date up to
// today, and today's day and month of any later year (the overdue count reads
// those as due today). MayHoldLateItem is false for a member without a
// transaction open, without a film held, or none of whose films can be late.
class OverdueWindow {
 public:
  explicit OverdueWindow(const ClockReading& now);
  bool MayHoldLateItem(const MemberSlotFacts& facts) const;

 private:
  std::uint16_t today_;   // 0: the clock lies outside the day numbers
  std::uint16_t yearOn_;  // the same day a year on
};

using MemberSlotTable = std::vector<MemberSlotFacts, LargeArrayAllocator<MemberSlotFacts>>;

struct MemberFacts {
  MemberSlotTable bySlot;  // one per slot of member.dat; a slot beyond is not known
  std::int32_t open = 0;  // live members with a transaction open
};

// The slot now holds a member with these facts, and the count follows. Gives
// the facts the slot had; needs no memory.
MemberSlotFacts ReplaceSlotFacts(MemberFacts& facts, std::int32_t slot, const MemberSlotFacts& now);
inline void HoldFacts(MemberFacts&, const MemberSlotFacts&) {}

}  // namespace ct
