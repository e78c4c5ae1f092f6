#include <gtest/gtest.h>

#include "core/FixedText.h"
#include "core/Latin1.h"

namespace ct {
namespace {

TEST(Latin1, CharactersOutsideLatin1BecomeOneQuestionMarkEach) {
  EXPECT_EQ(Latin1FromUtf8("caf\xC3\xA9"), "caf\xE9");
  EXPECT_EQ(Latin1FromUtf8("\xE2\x82\xAC" "5"), "?5");             // euro sign
  EXPECT_EQ(Latin1FromUtf8("a\xF0\x9F\x8E\xAC" "b"), "a?b");       // one emoji, one mark
  EXPECT_EQ(Latin1FromUtf8("\xE9t\xE9"), "\xE9t\xE9");             // stray Latin-1 bytes stay
  EXPECT_EQ(Utf8FromLatin1("caf\xE9"), "caf\xC3\xA9");
}

// A name is cut to its limit in bytes without splitting a character.
TEST(Utf8Prefix, EndsOnAWholeCharacter) {
  const struct {
    std::size_t limit;
    std::string_view kept;
  } cases[] = {{20, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"}, {9, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
               {8, "\xC3\xA9t\xC3\xA9 "},                 {6, "\xC3\xA9t\xC3\xA9 "},
               {4, "\xC3\xA9t"},                         {1, ""}};
  for (const auto& c : cases) EXPECT_EQ(Utf8Prefix("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", c.limit), c.kept) << c.limit;
}

TEST(Latin1, CapitalsAsTheEntryFieldsMakeThem) {
  EXPECT_EQ(Capitals("smith 12b"), "SMITH 12B");
  EXPECT_EQ(Capitals("\xE9l\xE8ve"), "\xC9L\xC8VE");
  EXPECT_EQ(Capitals("\xDF\xF7\xFF"), "\xDF\xF7\xFF");  // sharp s, division sign, y with diaeresis
}

TEST(FixedText, StoresWhatFitsAndClearsTheRest) {
  char field[6];
  SetText(field, "LONGER TEXT");
  EXPECT_EQ(TextOf(field), "LONGE");
  SetText(field, "AB");
  EXPECT_EQ(TextOf(field), "AB");
  for (int i = 2; i < 6; ++i) EXPECT_EQ(field[i], '\0');
  char full[3] = {'X', 'Y', 'Z'};  // no terminator: the whole field
  EXPECT_EQ(TextOf(full), "XYZ");
}

}  // namespace
}  // namespace ct
