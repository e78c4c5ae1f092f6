#include "demo/DemoTotals.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/ConfigReset.h"
#include "demo/DemoDates.h"

namespace ct::demo {
namespace {

// Friday and Saturday nights fill the shop; the start of the week is quiet.
constexpr float kWeekdayShare[7] = {0.85f, 0.6f, 0.65f, 0.75f, 0.9f, 1.35f, 1.5f};  // Sunday first
// More films are rented in the dark months.
constexpr float kMonthShare[12] = {1.15f, 1.1f, 1.0f, 0.95f, 0.9f, 0.85f, 0.85f, 0.9f, 0.95f, 1.0f, 1.1f, 1.2f};
constexpr float kAverageItemPounds = 1.85f;
constexpr float kItemsPerTransaction = 1.7f;

float ToFivePence(float pounds) { return std::round(pounds * 20.0f) / 20.0f; }

bool SameDay(const ClockReading& a, const ClockReading& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// An index 0..N-1 drawn in proportion to the counts.
template <int N>
int InProportion(const int (&counts)[N], DemoRandom& random) {
  int sum = 0;
  for (int count : counts) sum += count;
  if (sum == 0) return 0;
  int ticket = random.Below(sum);
  for (int i = 0; i < N; ++i) {
    if (ticket < counts[i]) return i;
    ticket -= counts[i];
  }
  return N - 1;
}

// The newest numbers at the end, as the block keeps them. Built apart and
// copied in: the block is packed, so its fields may not be bound to.
void FillRecent(void* field, const std::vector<std::int32_t>& newestLast) {
  std::int32_t recent[ConfigBlock::kRecentItems] = {};
  const std::size_t n = std::min<std::size_t>(newestLast.size(), ConfigBlock::kRecentItems);
  for (std::size_t i = 0; i < n; ++i) recent[ConfigBlock::kRecentItems - n + i] = newestLast[newestLast.size() - n + i];
  std::memcpy(field, recent, sizeof recent);
}

}  // namespace

ConfigBlock DemoConfig(const ClockReading& today, const TradingFacts& facts, DemoRandom random) {
  ConfigBlock block{};
  ApplyFileResetValues(block, today);

  const float usualDay = std::min(120.0f + 0.15f * static_cast<float>(facts.liveMembers), 3000.0f);
  int itemsOnDay[ConfigBlock::kDailyTakingsDays] = {};
  long long itemsEver = 0;
  for (int k = 0; k < ConfigBlock::kDailyTakingsDays; ++k) {
    const ClockReading day = DaysBefore(today, k + 1, 12, 0);
    const float share = static_cast<float>(random.Between(80, 120)) / 100.0f;
    const bool closed = day.day == 25 && day.month == 12;
    const float takings =
        closed ? 0.0f : ToFivePence(usualDay * kWeekdayShare[day.dayOfWeek] * kMonthShare[day.month - 1] * share);
    block.dailyTakings[k] = takings;
    itemsOnDay[k] = static_cast<int>(std::lround(takings / kAverageItemPounds));
    itemsEver += itemsOnDay[k];
  }
  block.takingsYesterday = block.dailyTakings[0];
  block.rentalsYesterday = itemsOnDay[0];
  block.returnsYesterday = std::max(0, itemsOnDay[0] + random.Between(-4, 4));
  block.backupTime = TimeFieldsOf(DaysBefore(today, 1, 20, 55));

  // Today so far: the films that went out today, and a few sweets.
  std::vector<std::int32_t> rentedNewestLast;
  float takings = 0;
  for (const HiredItem& item : facts.hires) {
    rentedNewestLast.push_back(item.film);
    if (!SameDay(item.hiredAt, today)) continue;
    ++block.rentalsToday;
    ++block.bandRentalsToday[0];
    ++block.bandRentalsToday[item.band >= 1 && item.band <= 9 ? item.band : 9];
    if (item.category >= 0) ++block.categoryRentalsToday[item.category];
    takings += item.charge;
  }
  block.takingsToday = takings + static_cast<float>(random.Between(0, 8)) * 0.5f;
  block.returnsToday =
      std::min(random.Between(0, block.rentalsToday + 2), static_cast<int>(facts.recentlyReturned.size()));
  block.newMembersToday = facts.newMembersToday;
  FillRecent(block.recentRentals, rentedNewestLast);
  FillRecent(block.recentReturns, facts.recentlyReturned);

  // The month so far: today's items and those of the days before it,
  // spread over the bands and categories as the shelves are stocked.
  std::memcpy(block.bandRentalsMonth, block.bandRentalsToday, sizeof block.bandRentalsMonth);
  std::memcpy(block.categoryRentalsMonth, block.categoryRentalsToday, sizeof block.categoryRentalsMonth);
  for (int k = 0; k < today.day - 1; ++k) {
    for (int item = 0; item < itemsOnDay[k]; ++item) {
      ++block.bandRentalsMonth[0];
      ++block.bandRentalsMonth[1 + InProportion(facts.filmsInBand, random)];
      ++block.categoryRentalsMonth[InProportion(facts.filmsInCategory, random)];
    }
  }

  const long long transactions = 1 + std::lround(static_cast<float>(itemsEver) / kItemsPerTransaction) +
                                 static_cast<long long>(facts.hires.size());
  block.transactionNumber = static_cast<std::int32_t>(std::min<long long>(transactions, 200000000));
  return block;
}

}  // namespace ct::demo
