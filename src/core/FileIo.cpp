/*
 * Stands between callers and a FileSystem: a call on an open file goes to the system that opened
 * it, while a call by name goes to the installed one unless the caller hands in another. Calls on
 * a descriptor first check that it is open, and positioned reads and writes also refuse a negative
 * offset, so such mistakes come back as a Status without reaching the system. The whole-file
 * helpers are built from these checked calls and stop at the first failure. Syncs also feed one
 * process-wide count.
 */
#include "core/FileIo.h"

#include <atomic>
#include <cerrno>

namespace ct {
namespace {

// A default-made descriptor has no system at all, so callers must return this EBADF before they
// follow System().
Status NotOpen(FileOp op, const FileDescriptor& file) { return Status::PosixError(op, file.Path(), EBADF); }

}  // namespace

OpenedFile OpenFile(const std::filesystem::path& path, OpenMode mode) { return OpenFile(TheFileSystem(), path, mode); }

OpenedFile OpenFile(FileSystem& system, const std::filesystem::path& path, OpenMode mode) {
  OpenedFile opened;
  opened.status = system.Open(path, mode, opened.file, opened.created);
  return opened;
}

Status ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size, std::size_t& got) {
  // Zeroed before the checks, so a refused read also reports no bytes.
  got = 0;
  if (!file.IsOpen()) return NotOpen(FileOp::Read, file);
  if (offset < 0) return Status::PosixError(FileOp::Read, file.Path(), EINVAL);
  return file.System().ReadAt(file, offset, out, size, got);
}

Status ReadExactlyAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size) {
  std::size_t got = 0;
  const Status status = ReadAt(file, offset, out, size, got);
  if (!status) return status;
  // Asking 100 bytes at offset 50 of a 120-byte file gets 70, which is a success for ReadAt but
  // EIO here.
  return got == size ? Status::Done() : Status::PosixError(FileOp::Read, file.Path(), EIO);
}

Status WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  if (!file.IsOpen()) return NotOpen(FileOp::Write, file);
  if (offset < 0) return Status::PosixError(FileOp::Write, file.Path(), EINVAL);
  return file.System().WriteAt(file, offset, bytes);
}

Status Append(const FileDescriptor& file, std::string_view bytes) {
  if (!file.IsOpen()) return NotOpen(FileOp::Write, file);
  return file.System().Append(file, bytes);
}

Status Truncate(const FileDescriptor& file, std::int64_t size) {
  if (!file.IsOpen()) return NotOpen(FileOp::Truncate, file);
  return file.System().Truncate(file, size);
}

Status SizeOf(const FileDescriptor& file, std::int64_t& size) {
  if (!file.IsOpen()) return NotOpen(FileOp::Size, file);
  return file.System().SizeOf(file, size);
}

namespace {

// Relaxed order is enough: the number stands alone and publishes no other data.
std::atomic<long> syncsAsked{0};

}  // namespace

long SyncsAsked() { return syncsAsked.load(std::memory_order_relaxed); }

Status SyncData(const FileDescriptor& file) {
  if (!file.IsOpen()) return NotOpen(FileOp::Sync, file);
  // Counted before the call, so a failing sync counts too; a closed descriptor has already
  // returned and does not.
  syncsAsked.fetch_add(1, std::memory_order_relaxed);
  return file.System().SyncData(file);
}

Status SyncDirectory(const std::filesystem::path& directory) {
  const OpenedFile opened = OpenFile(directory, OpenMode::Directory);
  if (!opened.status) return opened.status;
  syncsAsked.fetch_add(1, std::memory_order_relaxed);
  return opened.file.System().SyncDirectory(opened.file);
}

Status RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return TheFileSystem().Rename(from, to);
}

Status RemoveFile(const std::filesystem::path& path) {
  const Status removed = TheFileSystem().Remove(path);
  return removed.IsNotFound() ? Status::Done() : removed;
}

Status FileSizeOf(const std::filesystem::path& path, std::int64_t& size) {
  return TheFileSystem().FileSizeOf(path, size);
}

Status ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  return ReadWholeFile(TheFileSystem(), path, out);
}

Status ReadWholeFile(FileSystem& system, const std::filesystem::path& path, std::string& out) {
  // Cleared first and filled only at the end, so after any failure out is empty rather than
  // partial.
  out.clear();
  const OpenedFile opened = OpenFile(system, path, OpenMode::Read);
  if (!opened.status) return opened.status;
  std::int64_t size = 0;
  if (const Status sized = SizeOf(opened.file, size); !sized) return sized;
  // The size is a hint: a file that grows or shrinks meanwhile is read to its end.
  std::string bytes;
  // The extra byte lets one read prove the end: for a 10-byte file 11 are asked, 10 arrive, and 10
  // < 11 ends the loop. It also keeps the buffer from being empty, which doubling could not grow.
  bytes.resize(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
  std::size_t total = 0;
  for (;;) {
    std::size_t got = 0;
    const Status status = ReadAt(opened.file, static_cast<std::int64_t>(total), bytes.data() + total,
                                 bytes.size() - total, got);
    if (!status) return status;
    total += got;
    if (total < bytes.size()) break;
    // A full buffer may mean more to come: 11 bytes become 22 and the next read starts at offset
    // 11.
    bytes.resize(bytes.size() * 2);
  }
  bytes.resize(total);
  out = std::move(bytes);
  return Status::Done();
}

Status WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  return WriteWholeFile(TheFileSystem(), path, bytes);
}

Status WriteWholeFile(FileSystem& system, const std::filesystem::path& path, std::string_view bytes) {
  OpenedFile opened = OpenFile(system, path, OpenMode::WriteOrCreate);
  if (!opened.status) return opened.status;
  // WriteOrCreate keeps old content, so without this cut a shorter text would leave the old tail
  // behind it.
  if (const Status truncated = Truncate(opened.file, 0); !truncated) return truncated;
  if (const Status written = WriteAt(opened.file, 0, bytes); !written) return written;
  // Closed by hand because the destructor would drop the status of a late write error.
  return opened.file.Close();
}

}  // namespace ct
