#pragma once
// The bars of a one-row barcode as the printouts draw them: the widths, in
// modules, of its dark and light runs from left to right, dark first, without
// the quiet zones either side.

#include <numeric>
#include <vector>

namespace ct {

struct BarPattern {
  std::vector<int> runs;  // dark, light, dark, ...: an odd count, a bar at each end

  int Modules() const { return std::accumulate(runs.begin(), runs.end(), 0); }
  bool operator==(const BarPattern&) const = default;
};

// A reader needs ten modules of light either side of the bars.
inline constexpr int kQuietZoneModules = 10;

}  // namespace ct
