#pragma once
// The named sizes of the benchmark shops.

#include <optional>
#include <string_view>

#include "demo/DemoShop.h"

namespace ct::bench {

inline std::optional<DemoSize> NamedSize(std::string_view name) {
  if (name == "T") return DemoSize{50, 100, 1998};  // tiny: the smoke test
  if (name == "S") return DemoSize{5'000, 10'000, 1998};
  if (name == "M") return DemoSize{100'000, 200'000, 1998};
  if (name == "L") return DemoSize{1'000'000, 1'000'000, 1998};
  return std::nullopt;
}

}  // namespace ct::bench
