/*
 * Runs the shop's log functions against bun4.dat and its predecessor bun2.dat. Each test builds
 * its own TestShop, calls the append or roll-over function with that shop and its recording ui,
 * and then compares the bytes on disk or the collected messages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "data/OperationsLog.h"
#include "support/TestShop.h"

namespace ct {
namespace {

TEST(OperationsLog, AppendsEntriesAndCreatesTheFile) {
  test::TestShop t;
  // The exact stamp can be expected because the test shop's clock reads 09:05 on 07/03/1998.
  const std::string entry = LogEntryPrefix(t.shop) + "  Switched on. Passwords: Off\r\n";
  EXPECT_EQ(entry, "\r\n09:05 07/03/1998  Switched on. Passwords: Off\r\n");
  ASSERT_TRUE(AppendLogEntry(t.shop, t.ui, entry, LogFailureMessage::Problem));
  ASSERT_TRUE(AppendLogEntry(t.shop, t.ui, "\r\nsecond\r\n", LogFailureMessage::Problem));
  EXPECT_EQ(test::ReadFileBytes(t.File("bun4.dat")), entry + "\r\nsecond\r\n");
  EXPECT_TRUE(t.ui.messages.empty());
}

// The last argument picks both text and caption of the failure: FatalError says the file is not
// present, Problem gives the bare file name.
TEST(OperationsLog, AFailedAppendShowsTheWritersMessage) {
  test::TestShop t;
  std::filesystem::create_directory(t.File("bun4.dat"));  // cannot be opened as a file
  EXPECT_FALSE(AppendLogEntry(t.shop, t.ui, "x", LogFailureMessage::FatalError));
  EXPECT_FALSE(AppendLogEntry(t.shop, t.ui, "x", LogFailureMessage::Problem));
  ASSERT_EQ(t.ui.messages.size(), 2u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: bun4.dat, not present.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(t.ui.messages[1].text, "Data file: bun4.dat.");
  EXPECT_EQ(t.ui.messages[1].caption, "Problem");
}

TEST(OperationsLog, RollsOverOnlyPastOneHundredThousandBytes) {
  for (const std::size_t size : {std::size_t{100000}, std::size_t{100001}}) {
    test::TestShop t;
    test::WriteFileBytes(t.File("bun2.dat"), "older log");
    test::WriteFileBytes(t.File("bun4.dat"), std::string(size, 'x'));
    // The limit itself still counts as small: 100000 bytes stay put, while 100001 bytes move to
    // bun2.dat and replace the older log there.
    ASSERT_TRUE(RollOverLogIfLarge(t.shop, t.ui));
    if (size == 100000) {
      EXPECT_EQ(std::filesystem::file_size(t.File("bun4.dat")), size);
      EXPECT_EQ(test::ReadFileBytes(t.File("bun2.dat")), "older log");
    } else {
      EXPECT_FALSE(std::filesystem::exists(t.File("bun4.dat")));
      EXPECT_EQ(std::filesystem::file_size(t.File("bun2.dat")), size);
    }
  }
}

// A missing log is no failure: the call succeeds and leaves an empty file.
TEST(OperationsLog, RollOverCreatesAMissingLog) {
  test::TestShop t;
  ASSERT_TRUE(RollOverLogIfLarge(t.shop, t.ui));
  EXPECT_EQ(std::filesystem::file_size(t.File("bun4.dat")), 0u);
}

}  // namespace
}  // namespace ct
