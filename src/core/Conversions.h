#pragma once
// Numbers typed by the operator: text that is not a number reads as 0, and no
// input can overflow or produce a value the money fields cannot hold.

#include <cstdint>
#include <string>
#include <string_view>

namespace ct {

// Leading blanks, an optional sign, then digits up to the first non-digit.
// Values beyond the 32-bit range saturate at its ends.
std::int32_t ParseDecimal(std::string_view text);

// A decimal amount with an optional fraction and exponent. Text that is not a
// number, and any value that is infinite or NaN in single precision, reads as 0.
float ParseAmount(std::string_view text);

// An amount with two decimals where ParseAmount reads that back as the same
// value, and otherwise with as many digits as it takes: for files that must
// give back what they were made from.
std::string ExactAmountText(float amount);

}  // namespace ct
