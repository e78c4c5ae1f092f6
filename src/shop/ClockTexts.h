#pragma once
// The stamps and dates commands take from the shop's clock.

#include <string>

#include "core/Clock.h"

namespace ct {

struct Shop;

// Read the shop's clock and keep the reading as the last one taken.
ClockReading ReadClock(Shop& shop);

// The same, formatted.
std::string TimeStamp(Shop& shop);
std::string DateText(Shop& shop);

}  // namespace ct
