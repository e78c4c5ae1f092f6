/*
 * Resets a configuration block in memory: a block of counters is zeroed in one sweep, then single
 * fields get their starting values.
 */
#include "records/ConfigReset.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "core/FixedText.h"

namespace ct {

std::string ResetPassword() {
  const char* setting = std::getenv("CINETROVE_RESET_PASSWORD");
  // Exactly four characters come back, as the password copy below reads four bytes: "ABCDEF" gives
  // "ABCD".
  if (setting && std::strlen(setting) >= 4) return std::string(setting, 4);
  return kDefaultResetPassword;
}

void ApplyFileResetValues(ConfigBlock& block, const ClockReading& now) {
  constexpr std::size_t kClearedFrom = offsetof(ConfigBlock, switchOffTime);
  constexpr std::size_t kClearedTo = offsetof(ConfigBlock, transactionNumber);  // 248 .. 887
  // This must come first: switchOffTime, defaultRentalDays and newSearches lie inside the cleared
  // range and are set afterwards.
  std::memset(reinterpret_cast<unsigned char*>(&block) + kClearedFrom, 0, kClearedTo - kClearedFrom);

  SetText(block.returnDeadline, kResetReturnDeadline);
  for (int k = 0; k < ConfigBlock::kCategories; ++k) std::memcpy(block.categoryCodes[k], kResetCategoryCodes[k], 3);
  for (int b = 0; b < ConfigBlock::kBands; ++b) block.bandPrices[b] = kResetBandPrices[b];
  // A nonzero day here stops WrapAndStartFirstRun from taking the block as never run.
  block.lastRunDay = now.day;
  block.takingsToday = 0;
  block.takingsYesterday = 0;
  block.returnsToday = 0;
  block.rentalsToday = 0;
  block.switchOffTime = TimeFieldsOf(now);
  block.defaultRentalDays = 1;
  block.newSearches = 1;
  block.transactionNumber = 1;
  block.returnAll = 2;
  std::memcpy(block.password, ResetPassword().data(), sizeof block.password);
}

}  // namespace ct
