#pragma once
// The settings and counters a file reset puts into the configuration block.
// A brand-new shop starts from the same values.

#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "records/ConfigBlock.h"

namespace ct {

inline constexpr char kResetReturnDeadline[] = "18:10";
inline constexpr char kResetCategoryCodes[ConfigBlock::kCategories][4] = {"ADU", "COM", "DRA", "EDU", "HOR",
                                                                          "MUS", "SCI", "SPO", "THR"};
// Pence, band 1 first; band 9 is the day-return price.
inline constexpr std::int32_t kResetBandPrices[ConfigBlock::kBands] = {150, 200, 125, 100, 150, 200, 150, 200, 99};
// The password a reset shop starts with: the first four characters of the
// setting CINETROVE_RESET_PASSWORD, or "CINE" when it is not set (or shorter).
// Stored without a terminator.
inline constexpr char kDefaultResetPassword[] = "CINE";
std::string ResetPassword();

// Clears the counters (bytes 248 to 887) and sets the reset values, with
// `now` as today and as the switch-off time. The recent rentals and returns,
// the password counters, the takings history and the reserved bytes outside
// that range keep what the block held.
void ApplyFileResetValues(ConfigBlock& block, const ClockReading& now);

}  // namespace ct
