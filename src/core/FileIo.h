#pragma once
// The one way the program touches files. Descriptors are owned (closed by
// their destructor, never by hand), reads and writes go on after interrupted
// and partial calls, and every result keeps the errno that stopped it, for the
// log, the tests and the caller's own message.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ct {

// Done, or the errno of the call that failed.
struct IoStatus {
  int error = 0;
  bool Ok() const { return error == 0; }
  explicit operator bool() const { return Ok(); }
  static IoStatus Done() { return {}; }
  static IoStatus Failed(int error) { return {error != 0 ? error : -1}; }
};

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Closes now and says whether the system took it (a deferred write error
  // shows up here); the destructor closes without asking.
  IoStatus Close();

 private:
  int fd_ = -1;
};

enum class OpenMode {
  Read,            // must exist
  ReadWrite,       // must exist; neither created nor truncated
  Write,           // must exist; neither created nor truncated
  WriteOrCreate,   // created empty when missing, never truncated
  AppendOrCreate,  // every write goes to the end
  Directory,       // for syncs and locks
};

struct OpenedFile {
  FileDescriptor file;
  IoStatus status;
  bool created = false;  // WriteOrCreate / AppendOrCreate made the file
};

OpenedFile OpenFile(const std::filesystem::path& path, OpenMode mode);

// Reads up to size bytes from offset; got says how many arrived (fewer only
// at the end of the file).
IoStatus ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size, std::size_t& got);
// Exactly size bytes, or a failure (EIO for a file that ends first).
IoStatus ReadExactlyAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size);
// All of the bytes at offset, or a failure.
IoStatus WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes);
// All of the bytes at the end of a file opened with AppendOrCreate.
IoStatus Append(const FileDescriptor& file, std::string_view bytes);
IoStatus Truncate(const FileDescriptor& file, std::int64_t size);
IoStatus SizeOf(const FileDescriptor& file, std::int64_t& size);
// The file's data (and its size) on the disk.
IoStatus SyncData(const FileDescriptor& file);

// A new, removed or renamed name only lasts once its directory is on disk.
IoStatus SyncDirectory(const std::filesystem::path& directory);
IoStatus RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A file that is not there counts as removed.
IoStatus RemoveFile(const std::filesystem::path& path);
// Size of a file by name; ENOENT when missing.
IoStatus FileSizeOf(const std::filesystem::path& path, std::int64_t& size);

// The whole content of a file.
IoStatus ReadWholeFile(const std::filesystem::path& path, std::string& out);
// Unsynced: for files that are not the shop's data (devices, lists made
// again at every use).
IoStatus WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The text of an errno, for logs and test output.
std::string IoErrorText(const IoStatus& status);

}  // namespace ct
