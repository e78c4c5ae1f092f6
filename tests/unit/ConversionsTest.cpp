/*
 * Checks two ways of reading typed numbers. ParseDecimal and ParseAmount are lenient: they take
 * the number at the start of the text, ignore what follows, and give 0 when there is none.
 * ParseWholeNumber and ParsePence are strict: apart from spaces around it, the whole text must be
 * the number, and otherwise they return a fault. The last check ties the two together, since an
 * amount accepted in pence must convert to the same pounds that ParseAmount reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Conversions.h"

namespace ct {
namespace {

// Reading stops at the first character that cannot continue the number, so "1e5" is 1. A sign must
// touch its digits, so "- 5" is 0. Values out of range stop at the nearest 32-bit limit instead of
// wrapping.
TEST(ParseDecimal, ReadsWhatAtoiWouldAndSaturates) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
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

// Unlike ParseDecimal, this honours an exponent: "1.5e2" is 150. An amount too large for a float
// gives 0, not the largest value, so "1e99" must not come out as infinity.
TEST(ParseAmount, ReadsDecimalAmountsAndNeverInfinityOrNan) {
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

// Careful entry takes a number only when the whole text is one.
TEST(CarefulNumbers, TheWholeTextMustBeTheNumber) {
  using F = NumberFault;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* text;
    // With Signs::None a leading plus is refused as well as a minus, and the fault is NotANumber.
    Signs signs;
    std::int64_t value;  // a whole number, or an amount in pence
    NumberFault fault;
  };
  // The rows on both sides of the 32-bit limits fix the edge: 2147483647 is taken, while
  // 2147483648 is TooLarge, where ParseDecimal would return the limit. The row of 23 nines makes
  // sure that a long run of digits does not wrap back into range.
  const Case wholes[] = {
      {"3", Signs::Allowed, 3, F::None},           {" 42 ", Signs::Allowed, 42, F::None},
      {"007", Signs::Allowed, 7, F::None},         {"-5", Signs::Allowed, -5, F::None},
      {"+8", Signs::Allowed, 8, F::None},          {"-5", Signs::None, 0, F::NotANumber},
      {"+8", Signs::None, 0, F::NotANumber},       {"2147483647", Signs::Allowed, kMax, F::None},
      {"-2147483648", Signs::Allowed, kMin, F::None}, {"2147483648", Signs::Allowed, 0, F::TooLarge},
      {"-2147483649", Signs::Allowed, 0, F::TooLarge}, {"99999999999999999999999", Signs::None, 0, F::TooLarge},
      {"", Signs::Allowed, 0, F::NotANumber},      {"  ", Signs::Allowed, 0, F::NotANumber},
      {"ABC", Signs::Allowed, 0, F::NotANumber},   {"12ABC", Signs::Allowed, 0, F::NotANumber},
      {"1 2", Signs::Allowed, 0, F::NotANumber},   {"- 5", Signs::Allowed, 0, F::NotANumber},
      {"-", Signs::Allowed, 0, F::NotANumber},     {"2.5", Signs::Allowed, 0, F::NotANumber},
      {"1e5", Signs::Allowed, 0, F::NotANumber},   {"0x10", Signs::Allowed, 0, F::NotANumber},
  };
  for (const auto& c : wholes) {
    const ParsedNumber parsed = ParseWholeNumber(c.text, c.signs);
    EXPECT_EQ(parsed.fault, c.fault) << '"' << c.text << '"';
    // The value counts only without a fault; the 0 in the refused rows is a filler and is not
    // compared.
    if (c.fault == F::None) {
      EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    }
  }

  // One decimal means tens of pence, so "2.5" is 250, and a third decimal is refused, not rounded.
  // Digits may be left out before the point but not after it: ".75" is 75, "2." is a fault. The
  // largest amount is 99999.99 either way. The \xA3 literal is split because a hex escape would
  // otherwise take in the 2 that follows.
  const Case amounts[] = {
      {"2.50", Signs::Allowed, 250, F::None},      {"2.5", Signs::Allowed, 250, F::None},
      {"2", Signs::Allowed, 200, F::None},         {".75", Signs::Allowed, 75, F::None},
      {"0.05", Signs::Allowed, 5, F::None},        {" 3.00 ", Signs::Allowed, 300, F::None},
      {"-1.25", Signs::Allowed, -125, F::None},    {"-0", Signs::Allowed, 0, F::None},
      {"-1.25", Signs::None, 0, F::NotANumber},    {"99999.99", Signs::Allowed, 9999999, F::None},
      {"-99999.99", Signs::Allowed, -9999999, F::None}, {"100000", Signs::Allowed, 0, F::TooLarge},
      {"99999999999999999999", Signs::Allowed, 0, F::TooLarge}, {"2.505", Signs::Allowed, 0, F::NotANumber},
      {"2.", Signs::Allowed, 0, F::NotANumber},    {".", Signs::Allowed, 0, F::NotANumber},
      {"1.2.3", Signs::Allowed, 0, F::NotANumber}, {"", Signs::Allowed, 0, F::NotANumber},
      {"ABC", Signs::Allowed, 0, F::NotANumber},   {"2.50 CASH", Signs::Allowed, 0, F::NotANumber},
      {"2,50", Signs::Allowed, 0, F::NotANumber},  {"1e2", Signs::Allowed, 0, F::NotANumber},
      {"NAN", Signs::Allowed, 0, F::NotANumber},   {"INF", Signs::Allowed, 0, F::NotANumber},
      {"\xA3" "2.50", Signs::Allowed, 0, F::NotANumber},
  };
  for (const auto& c : amounts) {
    const ParsedNumber parsed = ParsePence(c.text, c.signs);
    EXPECT_EQ(parsed.fault, c.fault) << '"' << c.text << '"';
    if (c.fault != F::None) continue;
    EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    // What careful entry takes is the amount the original rules read.
    const float pounds = PoundsOfPence(parsed.value);
    // Compared exactly, with no rounding allowance: both routes must give the same float, or an
    // amount would depend on how it was entered. "-0" still passes, because negative and positive
    // zero compare equal.
    EXPECT_EQ(pounds, ParseAmount(c.text)) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace ct
