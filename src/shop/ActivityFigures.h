#pragma once
// The shop's activity as the start-up counts it.

#include <array>
#include <cstdint>
#include <vector>

namespace ct {

// Figures for the start-up summary and the status report, recounted each time.
struct ActivityFigures {
  std::int32_t activeMembers = 0;  // live members with an open transaction
  std::int32_t filmsOnLoan = 0;    // live films on hire
  std::int32_t overdueCount = 0;   // of those, the ones overdue
  float currentWeekTakings = 0;    // the last seven days
  float lastWeekTakings = 0;       // the seven before
};

// What the start-up's one pass over film.dat and member.dat gathered for the
// first count of the activity, so that the start-up summary reads no file
// again. The overdue films are decided when the count is taken, at the clock
// of that moment, from the due stamps kept here.
struct LoadedActivity {
  bool pending = false;  // filled by the start-up check, taken by the first count
  std::int32_t activeMembers = 0;
  std::vector<std::array<char, 16>> dueStamps;  // of the live films on hire
};

}  // namespace ct
