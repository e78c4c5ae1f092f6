/*
 * Checks the script parser and the quoting helper. ParseScript gives either a list of parsed lines
 * or an error with a line number; one test walks the list by index, another looks at the errors,
 * and Quote is checked by its exact output.
 */
#include <gtest/gtest.h>

#include "ui/script/Script.h"

namespace ct::script {
namespace {

TEST(ScriptParse, ReadsEveryKindOfLine) {
  const ParseResult parsed = ParseScript(
      "# a comment\n"
      "clock 07/03/1998 09:05\r\n"
      "printer 8 100\n"
      "printer none\n"
      "serial COM1 /dev/null\n"
      "start  PASSWORD\n"
      "\n"
      "key F12\n"
      "key +\n"
      "hotkey ctrl+O\n"
      "daylist 3\n"
      "dialog set 1137=smith set 1138=\"12 HIGH STREET\" check 5 press 1\n"
      "answer \"  two blanks \"\n"
      "answer plain text  \n"
      "choose 2\n"
      "exit\n");
  // The message is read only when the assertion fails, that is, when an error is present.
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  const auto& l = parsed.lines;
  // Sixteen lines go in, but the comment and the blank line yield no entry, so the indexes below
  // run behind the script's lines.
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0].clock.dayOfWeek, 6);
  EXPECT_EQ(l[0].number, 2);
  EXPECT_EQ(l[1].printerLineHeight, 8);
  // The width is 100 times the line height of 8.
  EXPECT_EQ(l[1].printerWidth, 800);
  EXPECT_EQ(l[2].kind, LineKind::NoPrinter);
  EXPECT_EQ(l[4].text, "PASSWORD");
  EXPECT_EQ(l[5].key.name, KeyName::F12);
  EXPECT_EQ(l[6].key.character, '+');
  EXPECT_EQ(l[7].value, 5);
  ASSERT_EQ(l[9].actions.size(), 4u);
  EXPECT_EQ(l[9].actions[1].value, "12 HIGH STREET");
  EXPECT_EQ(l[9].actions[3].kind, DialogAction::Kind::Press);
  // Quotes keep the blanks at both ends; the unquoted answer below loses its trailing ones.
  EXPECT_EQ(l[10].text, "  two blanks ");
  EXPECT_EQ(l[11].text, "plain text");
  EXPECT_EQ(l[12].value, 2);
}

TEST(ScriptParse, NamesTheLineOfASyntaxError) {
  const struct {
    const char* script;
    int line;
  } cases[] = {
      {"start\nfly away\n", 2},
      {"clock 32/01/1998 09:00\n", 1},
      {"clock 29/02/1999 09:00\n", 1},
      // Digits only: no negative year, hour or minute.
      {"clock 06/03/-999 09:05\n", 1},
      {"clock 06/03/1998 -1:-5\n", 1},
      {"clock 06/03/1998 +9:05\n", 1},
      {"\n\ncommand twelve\n", 3},
      {"key F13\n", 1},
      {"hotkey ctrl+Z\n", 1},
      {"answer \"open quote\n", 1},
      {"dialog press 1 set 2=x\n", 1},
      {"dialog\n", 1},
      {"serial COM3 /dev/ttyS2\n", 1},
      {"printer cancel 0\n", 1},
      {"ok now\n", 1},
  };
  for (const auto& c : cases) {
    const ParseResult parsed = ParseScript(c.script);
    // Stops here if a script is accepted, because the next line dereferences the error.
    ASSERT_TRUE(parsed.error) << c.script;
    EXPECT_EQ(parsed.error->line, c.line) << c.script;
  }
}

TEST(ScriptQuote, EscapesAndWritesUtf8) {
  EXPECT_EQ(Quote("say \"hi\"\\\r\n"), "\"say \\\"hi\\\"\\\\\\r\\n\"");
  // The single byte E9 becomes the two UTF-8 bytes C3 A9.
  EXPECT_EQ(Quote("caf\xE9"), "\"caf\xC3\xA9\"");
}

}  // namespace
}  // namespace ct::script
