#include <gtest/gtest.h>

#include "core/FileIo.h"
#include "support/FieldBytes.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// Whether the file was made decides whether the caller syncs the directory,
// and a file that is there must come through untouched.
TEST(FileIo, TheCreatingModesSayWhetherTheyMadeTheFile) {
  for (OpenMode mode : {OpenMode::WriteOrCreate, OpenMode::AppendOrCreate}) {
    SCOPED_TRACE(static_cast<int>(mode));
    test::TempDir dir;
    const auto file = dir.path() / "bun4.dat";

    const OpenedFile made = OpenFile(file, mode);
    ASSERT_TRUE(made.status.Ok());
    EXPECT_TRUE(made.created);
    EXPECT_TRUE(std::filesystem::exists(file));

    WriteFileBytes(file, "kept");
    const OpenedFile found = OpenFile(file, mode);
    ASSERT_TRUE(found.status.Ok());
    EXPECT_FALSE(found.created);
    EXPECT_EQ(ReadFileBytes(file), "kept");
  }
}

TEST(FileIo, ACreatingModeInAMissingDirectoryFailsWithItsError) {
  test::TempDir dir;
  const OpenedFile opened = OpenFile(dir.path() / "gone" / "bun4.dat", OpenMode::WriteOrCreate);
  EXPECT_FALSE(opened.file.IsOpen());
  EXPECT_FALSE(opened.created);
  EXPECT_EQ(opened.status.Errno(), ENOENT);
}

}  // namespace
}  // namespace ct
