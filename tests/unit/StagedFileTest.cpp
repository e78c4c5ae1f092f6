// A staged file takes its name only when finished, over another file only
// when asked to, and leaves no temporary file behind whichever way it ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/AtomicFile.h"
#include "core/StagedFile.h"
#include "support/TestShop.h"

namespace ct {
namespace {

namespace fs = std::filesystem;

// More than the write buffer holds (4 MiB), to go in small and large pieces.
std::string LongContent() {
  std::string bytes;
  for (int i = 0; bytes.size() < (6u << 20); ++i) bytes += std::to_string(i) + ',';
  return bytes;
}

TEST(StagedFile, TheFileAppearsWholeOnlyWhenCommitted) {
  test::TempDir dir;
  const fs::path target = dir.path() / "film.dat";
  const std::string content = LongContent();
  StagedFile file(target);
  ASSERT_TRUE(file.Open());
  ASSERT_TRUE(file.Append(content.substr(0, 1000)));
  ASSERT_TRUE(file.Append(content.substr(1000, 5u << 20)));
  ASSERT_TRUE(file.Append(content.substr(1000 + (5u << 20))));
  ASSERT_TRUE(file.Finish());
  EXPECT_FALSE(fs::exists(target));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(test::ReadFileBytes(target), content);
  EXPECT_FALSE(fs::exists(ReplacementPath(target)));
}

TEST(StagedFile, ACommitNeverReplacesAFileOfTheSameName) {
  test::TempDir dir;
  const fs::path target = dir.path() / "member.dat";
  StagedFile file(target);
  ASSERT_TRUE(file.Open());
  ASSERT_TRUE(file.Append("new"));
  ASSERT_TRUE(file.Finish());
  test::WriteFileBytes(target, "old");  // appeared in the meantime
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(test::ReadFileBytes(target), "old");
}

// The export's commit: in place of the old file, with the old file's permissions.
TEST(StagedFile, ACommitReplacingTakesTheOldFilesPlaceAndPermissions) {
  test::TempDir dir;
  const fs::path target = dir.path() / "FILM.TXT";
  test::WriteFileBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  StagedFile file(target);
  ASSERT_TRUE(file.Open());
  ASSERT_TRUE(file.Append(LongContent()));
  EXPECT_FALSE(file.CommitReplacing());  // not finished
  ASSERT_TRUE(file.Finish());
  ASSERT_TRUE(file.CommitReplacing());
  file.Withdraw();  // nothing to take back: the old file is gone
  EXPECT_EQ(test::ReadFileBytes(target), LongContent());
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(fs::exists(ReplacementPath(target)));
}

TEST(StagedFile, NothingIsLeftWhenNotCommittedOrWithdrawn) {
  test::TempDir dir;
  {
    StagedFile abandoned(dir.path() / "ct.cfg");
    ASSERT_TRUE(abandoned.Open());
    ASSERT_TRUE(abandoned.Append("half"));
  }
  {
    StagedFile withdrawn(dir.path() / "resn.dat");
    ASSERT_TRUE(withdrawn.Open());
    ASSERT_TRUE(withdrawn.Append("whole"));
    ASSERT_TRUE(withdrawn.Finish());
    ASSERT_TRUE(withdrawn.Commit());
    withdrawn.Withdraw();
  }
  StagedFile unopenable(dir.path() / "missing" / "mans.dat");
  EXPECT_FALSE(unopenable.Open());
  EXPECT_FALSE(unopenable.Append("x"));
  EXPECT_FALSE(unopenable.Finish());
  EXPECT_FALSE(unopenable.Commit());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace ct
