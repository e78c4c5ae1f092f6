/*
 * Pairs each late film of a member with its days overdue, working the days out afresh at every
 * call.
 */
#include "lists/OverdueItems.h"

#include <type_traits>

#include "core/FixedText.h"
#include "shop/DueDates.h"

namespace ct {

std::vector<OverdueItem> OverdueItems(Shop& shop, const MemberRecord& member) {
  std::vector<OverdueItem> items;
  for (int place = 0; place < static_cast<int>(std::extent_v<decltype(MemberRecord::onHireFilms)>); ++place) {
    // Film number 0 marks an empty place, whose due date is not looked at.
    if (member.onHireFilms[place] == 0) continue;
    const int days = OverdueDays(shop, TextOf(member.onHireDue[place]));
    if (days > 0) items.push_back({place, days});
  }
  return items;
}

}  // namespace ct
