#pragma once
// A stamp text as the member dialogs show it: a space between the time and
// the date (09:05 07/03/1998). "NEW" and an empty stamp are shown as they are.

#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/StampText.h"

namespace ct {

inline std::string StampShown(const StampText& stamp) {
  const std::string_view text = TextOf(stamp);
  if (text.empty() || text == "NEW" || text.size() <= 5) return std::string(text);
  return std::string(text.substr(0, 5)) + ' ' + std::string(text.substr(5));
}

}  // namespace ct
