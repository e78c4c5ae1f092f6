/*
 * Checks that a file's content is replaced as a whole: the new bytes go to a second file at
 * ReplacementPath(file), which is then renamed over the old one. The cases about permissions,
 * left-over files and a directory in the way run on disk in a temporary directory. The failing
 * steps run on an in-memory file system that can be told to refuse one operation, and there both
 * the returned Status and the files left behind are compared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/AtomicFile.h"
#include "support/FieldBytes.h"
#include "support/MemoryFileSystem.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

TEST(AtomicFile, ReplacesTheContentAndKeepsThePermissions) {
  test::TempDir dir;
  const auto file = dir.path() / "ct.cfg";
  WriteFileBytes(file, "old content that is longer than the new one");
  ::chmod(file.c_str(), 0640);

  ASSERT_TRUE(ReplaceFileAtomically(file, "new"));
  EXPECT_EQ(ReadFileBytes(file), "new");
  EXPECT_FALSE(std::filesystem::exists(ReplacementPath(file)));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFile, CreatesAFileThatWasNotThere) {
  test::TempDir dir;
  const auto file = dir.path() / "resn.dat";
  const std::string bytes = test::PatternBytes(5000);
  ASSERT_TRUE(ReplaceFileAtomically(file, bytes));
  EXPECT_EQ(ReadFileBytes(file), bytes);
}

// A failure at any step up to the rename leaves the old file as it was, no
// temporary file behind, and says which step it was.
TEST(AtomicFile, AFailureBeforeTheRenameLeavesTheOldFileWhole) {
  for (FileOp failing : {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Rename}) {
    SCOPED_TRACE(NameOf(failing));
    test::MemoryFileSystem files;
    const ScopedFileSystem installed(files);
    files.AddDirectory("/shop");
    const std::filesystem::path file = "/shop/ct.cfg";
    const std::string old = test::PatternBytes(2870, 1);
    WriteFileBytes(file, old);

    // Armed only after the old file is written, so that the set-up's own open and write do not use
    // up the failure.
    files.FailNext(failing, EIO);
    const Status replaced = ReplaceFileAtomically(file, test::PatternBytes(2870, 2));

    EXPECT_FALSE(replaced);
    EXPECT_EQ(replaced.Operation(), failing);
    // Even a failed rename is reported under the temporary file's path, not the target's.
    EXPECT_EQ(replaced.Path(), ReplacementPath(file));
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_FALSE(files.Exists(ReplacementPath(file)));
  }
}

TEST(AtomicFile, ALeftOverFileOfACrashedSaveIsOverwritten) {
  test::TempDir dir;
  const auto file = dir.path() / "ct.cfg";
  WriteFileBytes(file, "old");
  WriteFileBytes(ReplacementPath(file), "half-written block from before the crash");
  ASSERT_TRUE(ReplaceFileAtomically(file, "new"));
  EXPECT_EQ(ReadFileBytes(file), "new");
  EXPECT_FALSE(std::filesystem::exists(ReplacementPath(file)));
}

TEST(AtomicFile, ADirectoryInTheWayOfTheNewFileIsLeftAlone) {
  test::TempDir dir;
  const auto file = dir.path() / "ct.cfg";
  WriteFileBytes(file, "old");
  // The directory is empty, so a clean-up with std::filesystem::remove would delete it; the last
  // check catches that.
  std::filesystem::create_directory(ReplacementPath(file));
  EXPECT_FALSE(ReplaceFileAtomically(file, "new"));
  EXPECT_EQ(ReadFileBytes(file), "old");
  EXPECT_TRUE(std::filesystem::is_directory(ReplacementPath(file)));
}

}  // namespace
}  // namespace ct
