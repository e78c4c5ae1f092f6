#pragma once
// The stamps and dates commands take from the shop's clock.

#include <string>

namespace ct {

struct Shop;

// Read the shop's clock, keep the reading as the last one taken, and format it.
std::string TimeStamp(Shop& shop);
std::string DateText(Shop& shop);

}  // namespace ct
