#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "core/FileIo.h"
#include "support/FieldBytes.h"
#include "support/MemoryFileSystem.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// The same checks on the disk and on the in-memory file system, which must
// behave alike where the program relies on it.
class Place {
 public:
  explicit Place(bool inMemory) {
    if (!inMemory) {
      disk_.emplace();
      return;
    }
    memory_ = std::make_unique<test::MemoryFileSystem>();
    memory_->AddDirectory("/shop");
    installed_.emplace(*memory_);
  }
  std::filesystem::path Dir() const { return disk_ ? disk_->path() : std::filesystem::path("/shop"); }

 private:
  std::optional<test::TempDir> disk_;
  std::unique_ptr<test::MemoryFileSystem> memory_;
  std::optional<ScopedFileSystem> installed_;
};

// Whether the file was made decides whether the caller syncs the directory,
// and a file that is there must come through untouched.
TEST(FileIo, TheCreatingModesSayWhetherTheyMadeTheFile) {
  for (const bool inMemory : {false, true}) {
    for (OpenMode mode : {OpenMode::WriteOrCreate, OpenMode::AppendOrCreate}) {
      SCOPED_TRACE(std::string(inMemory ? "memory " : "disk ") + std::to_string(static_cast<int>(mode)));
      const Place place(inMemory);
      const auto file = place.Dir() / "bun4.dat";

      const OpenedFile made = OpenFile(file, mode);
      ASSERT_TRUE(made.status.Ok());
      EXPECT_TRUE(made.created);
      EXPECT_TRUE(test::FileExists(file));

      WriteFileBytes(file, "kept");
      const OpenedFile found = OpenFile(file, mode);
      ASSERT_TRUE(found.status.Ok());
      EXPECT_FALSE(found.created);
      EXPECT_EQ(ReadFileBytes(file), "kept");
    }
  }
}

TEST(FileIo, ACreatingModeInAMissingDirectoryFailsWithItsError) {
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "memory" : "disk");
    const Place place(inMemory);
    const auto gone = place.Dir() / "gone" / "bun4.dat";
    const OpenedFile opened = OpenFile(gone, OpenMode::WriteOrCreate);
    EXPECT_FALSE(opened.file.IsOpen());
    EXPECT_FALSE(opened.created);
    EXPECT_EQ(opened.status.Errno(), ENOENT);
    EXPECT_EQ(opened.status.ToString(), "open " + gone.string() + ": No such file or directory");
  }
}

// A directory is not a file, and a read of a file opened to write is refused.
TEST(FileIo, FailuresCarryTheirOperationPathAndErrno) {
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "memory" : "disk");
    const Place place(inMemory);
    EXPECT_EQ(OpenFile(place.Dir(), OpenMode::Write).status.Errno(), EISDIR);
    OpenedFile written = OpenFile(place.Dir() / "ct.cfg", OpenMode::WriteOrCreate);
    char byte = 0;
    std::size_t got = 0;
    const Status read = ReadAt(written.file, 0, &byte, 1, got);
    EXPECT_EQ(read.Operation(), FileOp::Read);
    EXPECT_EQ(read.Errno(), EBADF);
    EXPECT_EQ(read.Path(), place.Dir() / "ct.cfg");
    EXPECT_TRUE(RemoveFile(place.Dir() / "missing").Ok()) << "a file that is not there counts as removed";
  }
}

// An open file outlives a rename or removal of its name, as a search's held
// file does when the file is replaced under it.
TEST(FileIo, AnOpenFileOutlivesItsName) {
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "memory" : "disk");
    const Place place(inMemory);
    const auto file = place.Dir() / "member.dat", moved = place.Dir() / "member.old";
    const std::string bytes = test::PatternBytes(3000);
    WriteFileBytes(file, bytes);
    const OpenedFile held = OpenFile(file, OpenMode::Read);
    ASSERT_TRUE(RenameFile(file, moved).Ok());
    ASSERT_TRUE(RemoveFile(moved).Ok());
    std::string back(bytes.size(), '\0');
    EXPECT_TRUE(ReadExactlyAt(held.file, 0, back.data(), back.size()).Ok());
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(ReadExactlyAt(held.file, 2999, back.data(), 2).Errno(), EIO) << "a file that ends first";
    EXPECT_FALSE(test::FileExists(file) || test::FileExists(moved));
  }
}

}  // namespace
}  // namespace ct
