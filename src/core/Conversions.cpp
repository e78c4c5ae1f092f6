#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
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

}  // namespace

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
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general);
  if (result.ec != std::errc{}) return 0.0f;
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
  const float amount = static_cast<float>(value);
  return negative ? -amount : amount;
}

std::string ExactAmountText(float amount) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
  if (ParseAmount(text) == amount) return text;
  const auto shortest = std::to_chars(text, text + sizeof text - 1, amount);
  *shortest.ptr = '\0';
  if (ParseAmount(text) == amount) return text;
  // Every float is a double exactly, and 17 digits name any double.
  std::snprintf(text, sizeof text, "%.17g", static_cast<double>(amount));
  return text;
}

}  // namespace ct
