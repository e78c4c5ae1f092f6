#pragma once
// The seam between the program and its files: every operation it makes on a
// file goes through one FileSystem. The program talks to the one installed
// (TheFileSystem), which is the POSIX one unless app/main put the fault plan
// of CINETROVE_FAULT over it, or a test put in a file system of its own.
// Command code does not call it directly: core/FileIo.h is the program's way
// to the files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/Status.h"

namespace ct {

class FileSystem;

enum class OpenMode {
  Read,            // must exist
  ReadWrite,       // must exist; neither created nor truncated
  Write,           // must exist; neither created nor truncated
  WriteOrCreate,   // created empty when missing, never truncated
  AppendOrCreate,  // every write goes to the end
  Directory,       // for syncs and locks
};

// A file open in a file system. Owned: closed by its destructor (never by
// hand), and every operation on it goes to the file system that opened it.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  FileDescriptor(FileSystem& system, int handle, std::filesystem::path path)
      : system_(&system), handle_(handle), path_(std::move(path)) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return handle_ >= 0; }
  // The opening file system's own number for the file (the descriptor, for
  // the POSIX one).
  int Handle() const { return handle_; }
  FileSystem& System() const { return *system_; }
  // As it was opened, for the failures it meets.
  const std::filesystem::path& Path() const { return path_; }
  // Closes now and says whether the system took it (a deferred write error
  // shows up here); the destructor closes without asking.
  Status Close();
  // Gives the handle up unclosed, for a file system that wraps another and
  // hands out the handles of the one beneath as its own.
  int Release() {
    const int handle = handle_;
    handle_ = -1;
    return handle;
  }

 private:
  FileSystem* system_ = nullptr;
  int handle_ = -1;
  std::filesystem::path path_;
};

// The operations. A read gives fewer bytes than asked only at the end of the
// file, a write puts all of its bytes or fails, each going on after partial
// and interrupted calls; each is one read or write for the fault plan.
// Failures carry their operation, path and errno.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // created says whether a creating mode made the file.
  virtual Status Open(const std::filesystem::path& path, OpenMode mode, FileDescriptor& file, bool& created) = 0;
  // Once for every handle Open gave, by its FileDescriptor.
  virtual Status Close(int handle, const std::filesystem::path& path) = 0;

  // Up to size bytes from offset; got says how many arrived.
  virtual Status ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size,
                        std::size_t& got) = 0;
  // All of the bytes at offset, or a failure.
  virtual Status WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) = 0;
  // All of the bytes at the end of a file opened with AppendOrCreate.
  virtual Status Append(const FileDescriptor& file, std::string_view bytes) = 0;
  virtual Status Truncate(const FileDescriptor& file, std::int64_t size) = 0;
  virtual Status SizeOf(const FileDescriptor& file, std::int64_t& size) = 0;
  // The file's data (and its size) on the disk.
  virtual Status SyncData(const FileDescriptor& file) = 0;
  // The names in a directory opened with OpenMode::Directory on the disk.
  virtual Status SyncDirectory(const FileDescriptor& directory) = 0;
  // An exclusive lock, refused at once when another open file holds it;
  // it lasts until the file is closed.
  virtual Status LockExclusive(const FileDescriptor& file) = 0;
  virtual Status SetPermissions(const FileDescriptor& file, unsigned mode) = 0;
  // The first size bytes, read-only, for a scan that jumps through the file;
  // the program never shortens a file it maps. Given back with Unmap.
  virtual Status Map(const FileDescriptor& file, std::size_t size, const unsigned char*& bytes) = 0;
  virtual void Unmap(const unsigned char* bytes, std::size_t size) = 0;
  // Advice that the file is about to be read once from start to end.
  virtual void AdviseSequentialRead(const FileDescriptor& file) = 0;

  virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // A rename that fails (EEXIST) rather than replace a file.
  virtual Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // ENOENT when there is nothing of that name.
  virtual Status Remove(const std::filesystem::path& path) = 0;
  // Of a file (or directory) by name; ENOENT when missing.
  virtual Status FileSizeOf(const std::filesystem::path& path, std::int64_t& size) = 0;
  virtual Status PermissionsOf(const std::filesystem::path& path, unsigned& mode) = 0;
  // Whether this process may make and remove names in the directory.
  virtual Status CheckWritable(const std::filesystem::path& directory) = 0;
  // A new, empty directory; EEXIST when the name is taken.
  virtual Status MakeDirectory(const std::filesystem::path& directory) = 0;

  // The file system beneath any fault plan: the diagnostics file goes there,
  // so that recording a failure neither meets an injected fault nor moves
  // the count the crash tests number their faults by.
  virtual FileSystem& BeneathFaults() { return *this; }
};

// The one every file call of the program goes to.
FileSystem& TheFileSystem();
// For app/main (the fault plan) and tests; the file system must outlive its use.
void InstallFileSystem(FileSystem& system);

// Installs a file system for as long as the object lives, then puts back
// the one before.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& system) : previous_(TheFileSystem()) { InstallFileSystem(system); }
  ~ScopedFileSystem() { InstallFileSystem(previous_); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem& previous_;
};

}  // namespace ct
