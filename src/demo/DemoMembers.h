#pragma once
// The shop's members, in file order. Numbers were given as people joined, so
// the lower the slot, the longer ago the member joined; the last ones joined
// today and have not rented yet.

#include <cstdint>

#include "core/Clock.h"
#include "records/MemberRecord.h"
#include "demo/DemoRandom.h"
#include "demo/SlotLayout.h"

namespace ct::demo {

// How many days ago the member of `slot` joined: spread evenly over about
// eight years, 0 for the newest.
int JoinedDaysAgo(int slot, int slots);

class MemberMaker {
 public:
  MemberMaker(DemoRandom random, const ClockReading& today, const SlotLayout& members, const SlotLayout& films);

  // A member with no films out; the hire plan hands some of them films.
  MemberRecord Make(int slot);

 private:
  void Rentals(MemberRecord& member, int joinedDaysAgo);

  DemoRandom random_;
  ClockReading today_;
  const SlotLayout& members_;
  const SlotLayout& films_;
};

}  // namespace ct::demo
