#pragma once
// The figures of one settlement of a return that the log shows, and the
// settlement itself once the allocation has made it.

#include <cmath>
#include <optional>

#include "records/Settlement.h"

namespace ct {

struct SettlementValues {
  float preRentalDebt = 0;  // the member's balance when the settlement started
  float fine = 0;           // the overdue charges of this return
  float totalDue = 0;
  std::optional<Settlement> allocated;  // settled through " Amend / owe total due"
};

// Money typed at the counter is compared in whole pence, so an amount equal to
// the total on the screen is never "above" it by a float's last bit.
inline double SettlePence(float pounds) { return std::round(static_cast<double>(pounds) * 100.0); }

// A sum of float charges and a balance, brought back to the nearest penny.
inline float SettleWholePence(float pounds) { return static_cast<float>(SettlePence(pounds) / 100.0); }

}  // namespace ct
