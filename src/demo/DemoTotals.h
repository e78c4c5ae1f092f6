#pragma once
// The configuration block of the demo shop: the settings a file reset gives,
// today as the last run day (so the first start carries the day on), and the
// running totals of a shop that has been trading for over a year.

#include <cstdint>
#include <vector>

#include "core/Clock.h"
#include "records/ConfigBlock.h"
#include "demo/DemoRandom.h"
#include "demo/HirePlan.h"

namespace ct::demo {

struct TradingFacts {
  int liveMembers = 0;
  int newMembersToday = 0;
  std::vector<HiredItem> hires;                // the films out, longest out first
  std::vector<std::int32_t> recentlyReturned;  // film numbers now back in the shop, oldest first
  int filmsInBand[ConfigBlock::kBands] = {};   // the catalogue's shape, for the month's counts
  int filmsInCategory[ConfigBlock::kCategories] = {};
};

ConfigBlock DemoConfig(const ClockReading& today, const TradingFacts& facts, DemoRandom random);

}  // namespace ct::demo
