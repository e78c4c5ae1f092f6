/*
 * Checks the two parsers for typed numbers, one to a 32-bit integer and one to a float. Both skip
 * leading blanks, stop at the first character that does not fit, and give 0 when no number is
 * found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Conversions.h"

namespace ct {
namespace {

TEST(ParseDecimal, ReadsWhatAtoiWouldAndSaturates) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Values out of range stop at the nearest limit. A sign must touch its digits, so "- 5" gives 0,
  // and "1e5" ends at the e.
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"12abc", 12}, {"-5", -5},     {"+8", 8},        {"99999999999", kMax}, {"-99999999999", kMin},
      {"2147483647", kMax}, {"-2147483648", kMin},     {"nan", 0},            {"", 0},
      {"  7", 7},    {"\t 42 ", 42}, {"abc", 0},       {"- 5", 0},            {"007", 7},
      {"1e5", 1},    {"99999999999999999999999999", kMax},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseAmount, ReadsDecimalAmountsAndNeverInfinityOrNan) {
  // Unlike the integer parser, an amount too large for a float becomes 0, not the limit: "1e99"
  // would fit a double and "1e999" would not, yet both give 0. Exponents are read, so "1.5e2" is
  // 150.
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"12abc", 12.0f}, {"-5", -5.0f},      {"2.50", 2.5f},  {"  7", 7.0f}, {".75", 0.75f}, {"-.5", -0.5f},
      {"99999999999", 99999999999.0f},     {"nan", 0.0f},   {"-nan", 0.0f}, {"inf", 0.0f},  {"1e99", 0.0f},
      {"-1e99", 0.0f},  {"1e999", 0.0f},   {"", 0.0f},      {"abc", 0.0f},  {"1.5e2", 150.0f},
  };
  for (const auto& c : cases) {
    const float value = ParseAmount(c.text);
    EXPECT_TRUE(std::isfinite(value)) << c.text;
    EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace ct
