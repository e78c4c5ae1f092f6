#pragma once
// The shop's activity as last counted.

#include <cstdint>

namespace ct {

// Figures for the start-up summary and the status report, taken afresh each time.
struct ActivityFigures {
  std::int32_t activeMembers = 0;  // live members with an open transaction
  std::int32_t filmsOnLoan = 0;    // live films on hire
  std::int32_t overdueCount = 0;   // of those, the ones overdue
  float currentWeekTakings = 0;    // the last seven days
  float lastWeekTakings = 0;       // the seven before
};

}  // namespace ct
