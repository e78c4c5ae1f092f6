#pragma once
// The question the numeric lists open with: the number to start from.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/CarefulNumbers.h"

namespace ct {

class Ui;

// Asks `question` with "1" offered; nothing on Cancel or for a number outside
// 1 to 2,000,000,000 (by the original rules text that is no number reads as 0).
std::optional<std::int32_t> AskStartNumber(Ui& ui, EntryRules rules, std::string_view question);

}  // namespace ct
