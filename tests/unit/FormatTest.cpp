// Format writes what snprintf writes, on its quick path for the conversions
// the program uses most and through vsnprintf for the rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/FixedText.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace ct {
namespace {

// Both calls get the same arguments. An expected text must stay under 1024 characters, because
// snprintf returns the full length even when it cuts the text; the longest here, 1e300 with ten
// decimals, takes 312.
template <class... Args>
void ExpectLikeSnprintf(const char* format, Args... args) {
  char expected[1024];
  // A format snprintf refuses gives no text.
  const int length = std::snprintf(expected, sizeof expected, format, args...);
  EXPECT_EQ(Format(format, args...), std::string(expected, static_cast<std::size_t>(std::max(length, 0)))) << format;
}

TEST(Format, WritesWhatSnprintfWrites) {
  // INT_MIN has no positive counterpart in an int, so its digits cannot come from a plain
  // negation. Formats such as "%0-5d|" set flags against each other: the minus wins and the zero
  // is ignored.
  for (const int value : {0, 1, -1, 7, 42, -42, 12345, INT_MAX, INT_MIN})
    for (const char* format : {"%d", "%i", "%5d", "%-5d|", "%05d", "%+d", "% d", "%+05d", "%-+6d|", "%02d", "%-10d|",
                               "%04d", "%-3d|", "%2d", "%0-5d|", "% 05d"})
      ExpectLikeSnprintf(format, value);
  for (const unsigned value : {0u, 9u, 255u, 4096u, UINT_MAX})
    for (const char* format : {"%u", "%x", "%X", "%02X", "%8x", "%-8X|", "%08X", "%3u"})
      ExpectLikeSnprintf(format, value);
  // The character 0 puts a NUL inside the text, which is why the expected string is built from a
  // length. Formats with one conversion ignore the second argument.
  for (const int value : {int{'A'}, int{' '}, 0, 0xE9})
    for (const char* format : {"%c", "%3c", "%-3c|", "<%c%c>"}) ExpectLikeSnprintf(format, value, value);
  for (const char* text : {"", "abc", "HOUSE OF THE RISING SUN AND MORE TEXT"})
    for (const char* format : {"%s", "%-6s|", "%6s", "%.2s", "%-10.3s|", "%.0s|", "%-42s|"}) ExpectLikeSnprintf(format, text);
  ExpectLikeSnprintf("%s", static_cast<const char*>(nullptr));

  std::mt19937 random(1998);
  std::uniform_real_distribution<float> money(-2000.0f, 2000.0f);
  // Values such as 0.125 are exact ties in binary and round to even, giving 0.12, whereas 0.015 is
  // stored slightly below its decimal value and gives 0.01. The tiny negative must keep its sign
  // as "-0.00".
  std::vector<double> values = {0.0,    -0.0, 0.005, 0.125, 0.375, 2.5, 0.5,   1.5,  1e20,  1e-5, 123456789.125,
                                99.995, -1.5, 1e300, 3.999, 12.34, 0.015, 0.025, 1e15, -1e-9};
  for (int i = 0; i < 2000; ++i) values.push_back(money(random));
  // The zero flag does not apply to infinities and NaN, so "%08.2f" pads them with spaces.
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(-std::numeric_limits<double>::infinity());
  values.push_back(std::nan(""));
  for (const double value : values)
    for (const char* format : {"%.2f", "%8.2f", "%-8.2f|", "%08.2f", "%+.2f", "% .2f", "%f", "%.0f", "%0.0f", "%-4.2f|",
                               "%.10f", "%5.1f%%"})
      ExpectLikeSnprintf(format, value);

  // Texts made of several, and what the quick path leaves to vsnprintf.
  ExpectLikeSnprintf("%d at %c%c:%c%c", 1234, '1', '0', '3', '0');
  ExpectLikeSnprintf("%-10d  %-40s  %-6s    %.2f", 77, "ALIEN WORLDS", "WB", 12.5);
  ExpectLikeSnprintf("100%% of %s", "it");
  ExpectLikeSnprintf("%ld %lld %zu", 5L, -6LL, std::size_t{7});
  ExpectLikeSnprintf("%-*s|%*d", 6, "ab", 4, 9);
  ExpectLikeSnprintf("%#x %e %g", 255u, 1.5, 2.25);
  ExpectLikeSnprintf("%");
  ExpectLikeSnprintf("%s", std::string(300, 'x').c_str());
}

}  // namespace
}  // namespace ct
