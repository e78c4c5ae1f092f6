#pragma once
// What the member lists and the activity count need of each member slot, kept
// in memory beside the sort keys: whether the member is live with a
// transaction open and, for such a member, the span of the due dates of the
// films he holds. The overdue list then reads only the members one of whose
// films may be late, and the status counts without reading the file.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Clock.h"
#include "records/MemberRecord.h"
#include "records/SlotBits.h"
#include "records/SlotMap.h"

namespace ct {

// The facts of one slot, in day numbers (see DayNumberOf). Both 0: no
// transaction open (or a deleted member). Open without a film held: earliest
// kNoDue, latest 0. A due date without a day number counts as the earliest
// possible, 1, so that the member is always read.
struct MemberSlotFacts {
  std::uint16_t earliestDue;
  std::uint16_t latestDue;
};
inline constexpr std::uint16_t kNoDue = 0xFFFF;
inline constexpr MemberSlotFacts kNoMemberFacts{0, 0};

MemberSlotFacts MemberFactsOf(const MemberRecord& member);
// Of the bytes of a live member with a transaction open, as they lie in the file.
MemberSlotFacts OpenMemberFactsOfBytes(const unsigned char* record);
inline bool IsOpen(const MemberSlotFacts& facts) { return facts.earliestDue != 0; }

// The due dates at which an item can be late at the reading: every date
// before today, and once the return deadline has passed today and today's
// day and month of any later year too (the overdue count reads those as due
// today). MayHoldLateItem is false for a member without a transaction open,
// without a film held, or none of whose films can be late.
class OverdueWindow {
 public:
  OverdueWindow(const ClockReading& now, std::string_view returnDeadline);
  bool MayHoldLateItem(const MemberSlotFacts& facts) const;

 private:
  std::uint16_t latest_;  // the latest due date that can be late; 0: the clock lies outside the day numbers
  std::uint16_t yearOn_;  // today a year on, from which due dates can be late again; 0: none
};

// The few members with a transaction open have a bit and their facts apart.
struct MemberFacts {
  SlotBits open;                     // one per slot of member.dat; a slot beyond is not known
  SlotMap<MemberSlotFacts> spans;    // of the open members
  std::int32_t openCount = 0;
};

inline std::size_t KnownSlots(const MemberFacts& facts) { return facts.open.Size(); }
inline bool IsOpenAt(const MemberFacts& facts, std::int32_t slot) { return facts.open.Test(slot); }
MemberSlotFacts FactsAt(const MemberFacts& facts, std::int32_t slot);

// The table reaches the slot, the new slots holding nothing counted; false
// (unchanged) without memory.
bool MakeRoomForSlot(MemberFacts& facts, std::int32_t slot);
// The slot now holds a member with these facts, and the count follows. Gives
// the facts the slot had. Needs no memory once HoldFacts has made room for
// them (putting back what it gave always has room).
MemberSlotFacts ReplaceSlotFacts(MemberFacts& facts, std::int32_t slot, const MemberSlotFacts& now);
void HoldFacts(MemberFacts& facts, const MemberSlotFacts& now);

}  // namespace ct
