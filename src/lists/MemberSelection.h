#pragma once
// Which members a member list takes, shared by the lists on screen and in
// print: every member, those owing money or in credit, those outside category
// 1, those with films out, or those who have not rented since a year. The
// overdue list takes those with films out too, but passes over by their facts
// the members none of whose films can be late.

#include "core/Clock.h"
#include "lists/ListQuestion.h"
#include "records/MemberFacts.h"
#include "records/MemberRecord.h"

namespace ct {

struct Shop;

struct MemberSelection {
  enum class Kind { Every, Owing, NotCategory1, Active, Overdue, NotRentedSince };
  Kind kind = Kind::Every;
  ListAnswer answer;  // NotRentedSince: the year

  bool Selects(Shop& shop, const MemberRecord& member) const;

  // The active and overdue lists are decided by the facts kept per slot; the
  // others read every member.
  bool DecidedByFacts() const;
  // The slots outside which the kind takes nothing, if it has them.
  const SlotBits* MarkedSlots(const MemberFacts& facts) const;
  // Overdue counts the days at a reading of the clock.
  bool ReadsClock() const { return kind == Kind::Overdue; }
  // False only for a member the list shows nothing of at the reading `now`:
  // Selects refuses him, or none of his films can be late. For the other
  // kinds always true.
  bool MayTake(const Shop& shop, const ClockReading& now, const MemberFacts& facts, std::int32_t slot) const;
};

// The year written from character 11 of the last rental stamp. A member who
// never rented ("NEW") reads as year 0, so he is on every not-rented-since list.
int LastRentalYear(const MemberRecord& member);

}  // namespace ct
