#pragma once
// Due stamps and overdue days on the shop's clock and return deadline.

#include <string>
#include <string_view>

namespace ct {

struct Shop;

// Each takes a reading of the clock.
std::string ComputeDueStamp(Shop& shop, int days);
int OverdueDays(Shop& shop, std::string_view dueStamp);

}  // namespace ct
