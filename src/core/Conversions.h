#pragma once
// Numbers typed by the operator. The original rules: text that is not a
// number reads as 0, and no input can overflow or produce a value the money
// fields cannot hold. The careful rules: the whole text must be the number,
// or it is refused for what it is.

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

// Careful entry. Blanks may stand around the number, and a sign before it
// where signs are allowed; nothing else but the digits (and, for an amount,
// one point with one or two decimals after it).
enum class Signs { Allowed, None };
enum class NumberFault {
  None,
  NotANumber,  // anything else, an empty text included
  TooLarge,    // beyond the 32-bit range, or an amount beyond kLargestPence
};
struct ParsedNumber {
  std::int64_t value = 0;  // a whole number, or an amount in pence
  NumberFault fault = NumberFault::None;

  bool Valid() const { return fault == NumberFault::None; }
};

// 99999.99: the most a shop's counter handles, with every penny still exact
// in the single-precision money of the files.
inline constexpr std::int64_t kLargestPence = 9999999;

// A whole number within the 32-bit range.
ParsedNumber ParseWholeNumber(std::string_view text, Signs signs = Signs::Allowed);
// An amount of money such as 2.50, .75 or 3, in pence.
ParsedNumber ParsePence(std::string_view text, Signs signs = Signs::Allowed);
// The pounds of an amount in pence, as ParseAmount reads the same text.
float PoundsOfPence(std::int64_t pence);

}  // namespace ct
