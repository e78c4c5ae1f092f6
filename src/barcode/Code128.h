#pragma once
// Code 128, the barcode of the film labels and the member cards: what the
// scanners at the counter read back as the digits and Enter.

#include <optional>
#include <string_view>

#include "barcode/BarPattern.h"

namespace ct {

// The symbol for `text` (ASCII; digits pack two to a character), with its
// start, check and stop characters. Nothing when the encoder refuses the text.
std::optional<BarPattern> Code128(std::string_view text);

}  // namespace ct
