/*
 * Turns typed text into numbers by two sets of rules, and writes amounts back as text. The strict
 * parsers take off blanks and sign in TakeSign, have DigitsValue check the characters that remain,
 * and test the range last, so a refusal carries the fault that fits. The lenient ones read as far
 * as the text makes sense and fall back to 0 or to an end of the range. ExactAmountText uses
 * ParseAmount to prove that its text reads back. Nothing is kept between calls.
 */
#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace ct {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  text = SkipBlanks(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The sign and the rest, or nothing when a sign stands where none is allowed.
struct Signed {
  bool negative = false;
  std::string_view digits;
};
// Takes off one sign at most and no blanks after it, so "+-5" and "- 5" leave a character that
// DigitsValue refuses.
std::optional<Signed> TakeSign(std::string_view text, Signs signs) {
  Signed result{false, TrimBlanks(text)};
  if (!result.digits.empty() && (result.digits[0] == '+' || result.digits[0] == '-')) {
    if (signs == Signs::None) return std::nullopt;
    result.negative = result.digits[0] == '-';
    result.digits.remove_prefix(1);
  }
  return result;
}

// Digits only, at least one; their value, stopping once past `limit`.
std::optional<std::int64_t> DigitsValue(std::string_view digits, std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    // Past the limit the value stands still but the characters are still checked, so a long number
    // with a letter at its end is not a number rather than too large. The value stays below ten
    // times the limit plus ten, far inside 64 bits.
    if (value <= limit) value = value * 10 + (c - '0');
  }
  return value;
}

ParsedNumber Refused(NumberFault fault) { return {0, fault}; }

}  // namespace

ParsedNumber ParseWholeNumber(std::string_view text, Signs signs) {
  const std::optional<Signed> number = TakeSign(text, signs);
  if (!number) return Refused(NumberFault::NotANumber);
  constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
  // The limit is one above the highest because 2147483648 is valid with a minus. Were growth to
  // stop at that value, -21474836480 would pass as the lowest number.
  const std::optional<std::int64_t> value = DigitsValue(number->digits, kHighest + 1);
  if (!value) return Refused(NumberFault::NotANumber);
  const std::int64_t signedValue = number->negative ? -*value : *value;
  if (signedValue > kHighest || signedValue < std::numeric_limits<std::int32_t>::min())
    return Refused(NumberFault::TooLarge);
  return {signedValue, NumberFault::None};
}

ParsedNumber ParsePence(std::string_view text, Signs signs) {
  const std::optional<Signed> number = TakeSign(text, signs);
  if (!number) return Refused(NumberFault::NotANumber);
  std::string_view pounds = number->digits;
  std::string_view decimals;
  if (const std::size_t point = pounds.find('.'); point != std::string_view::npos) {
    decimals = pounds.substr(point + 1);
    pounds = pounds.substr(0, point);
    // A point needs a digit after it, so "3." and "." are refused, while ".75" goes on with 0
    // pounds.
    if (decimals.empty() || decimals.size() > 2) return Refused(NumberFault::NotANumber);
    if (pounds.empty()) pounds = "0";  // ".75"
  }
  const std::optional<std::int64_t> whole = DigitsValue(pounds, kLargestPence);
  const std::optional<std::int64_t> pence = decimals.empty() ? std::int64_t{0} : DigitsValue(decimals, 99);
  if (!whole || !pence) return Refused(NumberFault::NotANumber);
  // A single decimal means tens of pence: "2.5" gives 200 + 50 = 250, "2.05" gives 200 + 5 = 205.
  const std::int64_t amount = *whole * 100 + (decimals.size() == 1 ? *pence * 10 : *pence);
  if (amount > kLargestPence) return Refused(NumberFault::TooLarge);
  return {number->negative ? -amount : amount, NumberFault::None};
}

float PoundsOfPence(std::int64_t pence) {
  // Pence over 100 in double is the nearest double to the decimal text, as
  // ParseAmount reads it, so both give the same float.
  return static_cast<float>(static_cast<double>(pence) / 100.0);
}

std::int32_t ParseDecimal(std::string_view text) {
  text = SkipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Accumulate in 64 bits and stop growing once past the 32-bit range.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (char c : text) {
    // What was read before the first other character stands: "12abc" gives 12, and "abc" or a
    // blank after the sign gives 0.
    if (c < '0' || c > '9') break;
    if (value <= kLimit) value = value * 10 + (c - '0');
  }
  if (negative) {
    value = -value;
    return value < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                            : static_cast<std::int32_t>(value);
  }
  return value > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(value);
}

float ParseAmount(std::string_view text) {
  text = SkipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Only a plain decimal form is a number here: "nan" and "inf" are not amounts.
  if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return 0.0f;
  double value = 0.0;
  // The sign is taken off above because from_chars accepts no plus. It ignores the locale and
  // stops at the first character that does not fit, so "2.50 each" reads as 2.5.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general);
  if (result.ec != std::errc{}) return 0.0f;
  // Tested while still a double, since converting a value outside the float range is undefined.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
  const float amount = static_cast<float>(value);
  return negative ? -amount : amount;
}

std::string ExactAmountText(float amount) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
  // 2.5 passes as "2.50", but 0.125 becomes "0.12", reads back differently and goes on to the
  // shortest form, "0.125".
  if (ParseAmount(text) == amount) return text;
  // to_chars writes no terminator, so one byte is held back for it.
  const auto shortest = std::to_chars(text, text + sizeof text - 1, amount);
  *shortest.ptr = '\0';
  if (ParseAmount(text) == amount) return text;
  // Every float is a double exactly, and 17 digits name any double.
  std::snprintf(text, sizeof text, "%.17g", static_cast<double>(amount));
  return text;
}

}  // namespace ct
