#include "records/DayChange.h"

#include <algorithm>
#include <cstdint>

#include "core/MonthLengths.h"

namespace ct {
namespace {

constexpr std::int32_t kLastTransactionNumber = 200000000;

// The block is packed: its arrays are reached by index, never through a
// pointer that would claim an alignment they lack.
void ShiftDailyTakings(ConfigBlock& block, int n) {
  for (int k = ConfigBlock::kDailyTakingsDays - 1 - n; k >= 0; --k) block.dailyTakings[k + n] = block.dailyTakings[k];
  block.dailyTakings[n - 1] = block.takingsToday;
  for (int k = 0; k <= n - 2; ++k) block.dailyTakings[k] = 0.0f;  // days the program did not run
}

}  // namespace

bool WrapAndStartFirstRun(ConfigBlock& block, const ClockReading& now) {
  if (block.transactionNumber > kLastTransactionNumber) block.transactionNumber = 1;
  if (block.lastRunDay != 0) return false;
  block.lastRunDay = now.day;
  block.takingsToday = 0.0f;
  block.takingsYesterday = 0.0f;
  return true;
}

void ApplyRunDefaults(ConfigBlock& block) {
  if (block.defaultRentalDays == 0) block.defaultRentalDays = 1;
  block.newSearches = 1;
}

std::optional<int> DaysSinceOrderlyExit(const ConfigBlock& block, const ClockReading& now) {
  const TimeFields off = block.switchOffTime;
  if (off.day != block.lastRunDay) return std::nullopt;
  const std::optional<std::int64_t> from = DayNumber(off.day, off.month, off.year);
  const std::optional<std::int64_t> to = DayNumber(now.day, now.month, now.year);
  if (!from || !to || *to < *from) return std::nullopt;
  return static_cast<int>(*to - *from);
}

bool IsSameRunDay(const ConfigBlock& block, const ClockReading& now) {
  if (const std::optional<int> gap = DaysSinceOrderlyExit(block, now)) return *gap == 0;
  return block.lastRunDay == now.day;
}

std::optional<int> DayRollOver(ConfigBlock& block, const ClockReading& now, const UsageGapQuestion& askUsageGap) {
  block.rentalsYesterday = block.rentalsToday;
  block.returnsYesterday = block.returnsToday;
  block.returnsToday = 0;
  block.rentalsToday = 0;
  block.newMembersToday = 0;
  for (int i = 0; i < 10; ++i) {
    block.bandRentalsToday[i] = 0;
    block.categoryRentalsToday[i] = 0;
  }
  // The month's counts survive a month end only when the program was last
  // closed in the current month of the current year.
  if (block.switchOffTime.month != now.month || block.switchOffTime.year != now.year) {
    for (int i = 0; i < 10; ++i) {
      block.bandRentalsMonth[i] = 0;
      block.categoryRentalsMonth[i] = 0;
    }
  }
  block.passwordAttempts = 0;
  block.passwordEntries = 0;

  // The real gap when the switch-off date belongs to the last run; otherwise
  // only the days of the month are known, and the count steps through them.
  const std::optional<int> sinceExit = DaysSinceOrderlyExit(block, now);
  const int previousMonthLength = PreviousMonthLength(now.month, now.year);
  const bool ranYesterday = sinceExit ? *sinceExit == 1
                                      : block.lastRunDay == now.day - 1 ||
                                            (block.lastRunDay == previousMonthLength && now.day == 1);
  if (!ranYesterday && askUsageGap && !askUsageGap()) return std::nullopt;

  int n = 0;
  if (sinceExit && *sinceExit > 0) {
    n = *sinceExit;
  } else {
    // 64 bits keep a damaged day from overflowing; a damaged negative one
    // starts from -40, which changes nothing (any gap of 32 days or more is
    // treated alike) but spares billions of steps.
    std::int64_t day = std::max<std::int64_t>(block.lastRunDay, -40);
    do {
      ++n;
      ++day;
      if (day > previousMonthLength && day > now.day) day = 1;
    } while (day != now.day);
  }
  block.lastRunDay = now.day;

  block.takingsYesterday = n == 1 ? block.takingsToday : 0.0f;
  if (n < 32) ShiftDailyTakings(block, n);
  block.takingsToday = 0.0f;
  return n;
}

StartUpAdjustment AdjustConfigAtStartUp(ConfigBlock& block, const ClockReading& now,
                                        const UsageGapQuestion& askUsageGap) {
  StartUpAdjustment result;
  result.firstRun = WrapAndStartFirstRun(block, now);
  ApplyRunDefaults(block);
  if (IsSameRunDay(block, now)) return result;
  const std::optional<int> days = DayRollOver(block, now, askUsageGap);
  result.cancelled = !days;
  result.daysElapsed = days.value_or(0);
  return result;
}

}  // namespace ct
