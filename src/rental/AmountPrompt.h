#pragma once
// The amount questions of the transaction's money decisions.

#include <optional>
#include <string_view>

#include "platform/CarefulNumbers.h"

namespace ct {

class Ui;

// Asks until the amount typed is 0 or more: a negative one is refused with
// "Incorrect value" and the question comes again. Nothing on Cancel.
std::optional<float> AskAmountNotNegative(Ui& ui, EntryRules rules, std::string_view question,
                                          std::string_view initial = {});

}  // namespace ct
