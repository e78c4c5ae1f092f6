#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Journal.h"
#include "core/JournalFormat.h"
#include "shell/StartUp.h"
#include "shop/FailureLog.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// The journal of an interrupted unit that cannot be applied (its file is a
// directory now) stops the start, and the message names the file to mend.
TEST(StartUp, AJournalThatCannotBeFinishedNamesTheFileAtFault) {
  test::TestShop t;
  const std::vector<JournalOp> ops{{JournalOp::Kind::Replace, "resn.dat", 0, std::string(100, 'r')}};
  test::WriteFileBytes(t.File(kJournalFile), EncodeJournal(ops));
  std::filesystem::create_directory(t.File("resn.dat"));

  EXPECT_FALSE(StartShop(t.shop, t.ui, ""));

  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text,
            "The last transaction before the interruption cannot be completed (resn.dat: Is a directory). "
            "Nothing has been changed; start again once the disk can be written.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(test::ReadFileBytes(t.File(kJournalFile)), EncodeJournal(ops)) << "kept for the next start";
  EXPECT_EQ(test::ReadFileBytes(t.File(kFailureLogFile)),
            "1998-03-07 09:05:00 open " + t.File("resn.dat").string() + ": Is a directory\n");
}

}  // namespace
}  // namespace ct
