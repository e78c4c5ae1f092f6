#pragma once
// Test support: files and directories held in memory, for the tests that are
// about the program's logic rather than the disk. It behaves as the POSIX
// file system does where the program relies on it: an open file outlives a
// rename or removal of its name, a creating open says whether it made the
// file, a file needs its directory, a directory is not a file. Any one call
// can be made to fail once with an errno of the test's choice.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/FileSystem.h"

namespace ct::test {

class MemoryFileSystem final : public FileSystem {
 public:
  MemoryFileSystem() { directories_.insert("/"); }

  // The directory and those above it.
  void AddDirectory(const std::filesystem::path& directory);
  bool Exists(const std::filesystem::path& path) const;
  // The next call of op, on any file, fails with error.
  void FailNext(FileOp op, int error) { failNext_ = {op, error}; }

  Status Open(const std::filesystem::path& path, OpenMode mode, FileDescriptor& file, bool& created) override;
  Status Close(int handle, const std::filesystem::path& path) override;
  Status ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size,
                std::size_t& got) override;
  Status WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) override;
  Status Append(const FileDescriptor& file, std::string_view bytes) override;
  Status Truncate(const FileDescriptor& file, std::int64_t size) override;
  Status SizeOf(const FileDescriptor& file, std::int64_t& size) override;
  Status SyncData(const FileDescriptor& file) override;
  Status SyncDirectory(const FileDescriptor& directory) override;
  Status LockExclusive(const FileDescriptor& file) override;
  Status SetPermissions(const FileDescriptor& file, unsigned mode) override;
  Status Map(const FileDescriptor& file, std::size_t size, const unsigned char*& bytes) override;
  void Unmap(const unsigned char* bytes, std::size_t size) override;
  void AdviseSequentialRead(const FileDescriptor&) override {}
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status Remove(const std::filesystem::path& path) override;
  Status FileSizeOf(const std::filesystem::path& path, std::int64_t& size) override;
  Status PermissionsOf(const std::filesystem::path& path, unsigned& mode) override;
  Status CheckWritable(const std::filesystem::path& directory) override;
  Status MakeDirectory(const std::filesystem::path& directory) override;

 private:
  struct Node {
    std::string bytes;
    unsigned mode = 0644;
  };
  struct Opened {
    std::shared_ptr<Node> node;  // none for a directory
    std::filesystem::path path;
    OpenMode mode;
    bool locked = false;
  };

  static std::filesystem::path Normal(const std::filesystem::path& path);
  // The failure FailNext asked for, once.
  std::optional<Status> Injected(FileOp op, const std::filesystem::path& path);
  Opened* Find(const FileDescriptor& file);
  // The file of that name (none for a directory), or the failure of op on it.
  Status Stat(FileOp op, const std::filesystem::path& path, const Node*& node);
  Status Put(const FileDescriptor& file, std::int64_t offset, std::string_view bytes);

  std::map<std::filesystem::path, std::shared_ptr<Node>> files_;
  std::set<std::filesystem::path> directories_;
  std::map<int, Opened> open_;
  std::map<const unsigned char*, std::unique_ptr<unsigned char[]>> maps_;
  int nextHandle_ = 1;
  std::optional<std::pair<FileOp, int>> failNext_;
};

}  // namespace ct::test
