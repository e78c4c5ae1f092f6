#pragma once
// What the loaded block goes through at start-up, and the move of the day's
// totals into the history on the first start of a new day. These work on the
// block in memory only; the caller saves it and moves the reservation days on.

#include <functional>
#include <optional>

#include "core/Clock.h"
#include "records/ConfigBlock.h"

namespace ct {

// Asked when the last run was not on the day before; false (Cancel) stops the
// day change where it stands.
using UsageGapQuestion = std::function<bool()>;

// The transaction number wraps past 200000000, and a block that has never run
// starts today with no takings. True for that first run: the caller then makes
// a fresh reservation file.
bool WrapAndStartFirstRun(ConfigBlock& block, const ClockReading& now);

// The default rental period cannot be 0, and "New searches" is on at every start.
void ApplyRunDefaults(ConfigBlock& block);

// The days from the last orderly exit to today, when that exit came on the day
// the program last ran (`switchOffTime` then holds that day's full date).
// Nothing when an abrupt end left an older date, or the date is damaged or
// later than today.
std::optional<int> DaysSinceOrderlyExit(const ConfigBlock& block, const ClockReading& now);

// True when the block last ran today: by the date of the last orderly exit
// when it tells, else by the day of the month alone (so after an abrupt end a
// start a whole month later carries the old day on).
bool IsSameRunDay(const ConfigBlock& block, const ClockReading& now);

// Moves the day's totals on. Returns the days elapsed since the last run (the
// real gap when DaysSinceOrderlyExit tells it, else counted by the days of the
// month), or
// nothing when the usage-gap question was cancelled (the counters cleared before
// the question stay cleared in memory; nothing is saved then).
std::optional<int> DayRollOver(ConfigBlock& block, const ClockReading& now, const UsageGapQuestion& askUsageGap);

// The start-up adjustments in their order.
struct StartUpAdjustment {
  bool firstRun = false;   // make a fresh reservation file
  bool cancelled = false;  // the usage-gap question was cancelled: start-up ends
  int daysElapsed = 0;     // 0 when the day carries on; move the reservation days on by it
};
StartUpAdjustment AdjustConfigAtStartUp(ConfigBlock& block, const ClockReading& now,
                                        const UsageGapQuestion& askUsageGap);

}  // namespace ct
