#pragma once
// A member's items on hire that are overdue, shared by the overdue list on
// screen and in print.

#include <vector>

#include "records/MemberRecord.h"

namespace ct {

struct Shop;

struct OverdueItem {
  int place = 0;  // in the member's items on hire
  int days = 0;   // overdue by
};

// In the order of the member's places.
std::vector<OverdueItem> OverdueItems(Shop& shop, const MemberRecord& member);

}  // namespace ct
