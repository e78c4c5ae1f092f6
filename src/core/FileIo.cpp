/*
 * Turns POSIX file calls into functions that hand back an IoStatus, so the caller need not look at
 * errno. OpenFile gives out an owned descriptor; the reading functions all go through ReadAt and
 * the writing ones through PutAll. Those two and the syncs ask the fault hooks before they touch
 * the file, which is how tests count and break them. Writing does not sync: a caller that needs
 * its bytes to last calls SyncData afterwards, and SyncDirectory after a name was made or changed.
 */
#include "core/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/FaultInjection.h"

namespace ct {
namespace {

// Call it straight after the failing call: a later one, even the close in a destructor, may
// overwrite errno.
IoStatus LastError() { return IoStatus::Failed(errno); }

// One write call's worth of bytes at offset (or at the end, for -1), all of
// it or a failure; the fault hook counts it as one write.
IoStatus PutAll(int fd, std::int64_t offset, std::string_view bytes) {
  if (const int injected = FaultBeforeWrite()) return IoStatus::Failed(injected);
  // A torn write of 9 bytes puts down 4. FaultAfterWrite below then ends the process, so the
  // shortened write is not reported as done.
  if (FaultTearsWrite()) bytes = bytes.substr(0, bytes.size() / 2);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Each pass resumes behind the bytes already put: with offset 100 and 30 bytes done, the next
    // pwrite goes to 130. In append mode the kernel picks the place, as the descriptor carries
    // O_APPEND.
    const ssize_t put = offset < 0 ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                   : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // No progress without an errno would loop forever, so it becomes EIO.
    if (put == 0) return IoStatus::Failed(EIO);
    done += static_cast<std::size_t>(put);
  }
  FaultAfterWrite();
  return IoStatus::Done();
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far would leak if not closed here; the self-check above keeps an
    // object from closing the one it should keep.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    // The source lets go, or its destructor would close the same number a second time.
    other.fd_ = -1;
  }
  return *this;
}

IoStatus FileDescriptor::Close() {
  if (fd_ < 0) return IoStatus::Done();
  const int fd = fd_;
  // Cleared before the close, so the destructor cannot close the number again after the system has
  // given it to another file.
  fd_ = -1;
  // After close, even a failed one, the descriptor is gone: never retried.
  return ::close(fd) == 0 ? IoStatus::Done() : LastError();
}

OpenedFile OpenFile(const std::filesystem::path& path, OpenMode mode) {
  // Keeps the descriptor from leaking into programs started with exec.
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::Write: flags |= O_WRONLY; break;
    case OpenMode::WriteOrCreate: flags |= O_WRONLY | O_CREAT; break;
    case OpenMode::AppendOrCreate: flags |= O_WRONLY | O_APPEND | O_CREAT; break;
    case OpenMode::Directory: flags |= O_RDONLY | O_DIRECTORY; break;
  }
  OpenedFile opened;
  // The parent path of a bare file name is empty; it stands for the current directory here.
  const char* name = path.empty() ? "." : path.c_str();
  int fd;
  if (flags & O_CREAT) {
    // There already (the usual case, one call), or created here: then the
    // caller may have to sync the directory. Made between the two calls by
    // someone else: opened as it stands.
    fd = ::open(name, flags & ~O_CREAT);
    if (fd < 0 && errno == ENOENT) {
      // O_EXCL makes this open fail if the name has appeared since the first try, so created is
      // true only when this very call made the file.
      fd = ::open(name, flags | O_EXCL, 0644);
      if (fd >= 0)
        opened.created = true;
      else if (errno == EEXIST)
        fd = ::open(name, flags & ~O_CREAT);
    }
  } else {
    do fd = ::open(name, flags);
    while (fd < 0 && errno == EINTR);
  }
  if (fd < 0) {
    opened.status = LastError();
    opened.created = false;
    return opened;
  }
  opened.file = FileDescriptor(fd);
  return opened;
}

IoStatus ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size, std::size_t& got) {
  got = 0;
  if (!file.IsOpen()) return IoStatus::Failed(EBADF);
  if (offset < 0) return IoStatus::Failed(EINVAL);
  if (const int injected = FaultBeforeRead()) return IoStatus::Failed(injected);
  auto* bytes = static_cast<unsigned char*>(out);
  // Goes on until size bytes are in or the file ends. For a 10-byte file, offset 6 and size 8, the
  // first pread brings 4 and the next 0, so the result is Done with got at 4. After an error, got
  // still counts what arrived before it.
  while (got < size) {
    const ssize_t read = ::pread(file.Get(), bytes + got, size - got, static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
    if (read < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  return IoStatus::Done();
}

IoStatus ReadExactlyAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size) {
  std::size_t got = 0;
  const IoStatus status = ReadAt(file, offset, out, size, got);
  if (!status) return status;
  // ReadAt treats the end of the file as success, so a short read has to be turned into a failure
  // here. The front of out has been overwritten by then.
  return got == size ? IoStatus::Done() : IoStatus::Failed(EIO);
}

IoStatus WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  if (!file.IsOpen()) return IoStatus::Failed(EBADF);
  // PutAll takes a negative offset to mean append, so one must not get through from here.
  if (offset < 0) return IoStatus::Failed(EINVAL);
  return PutAll(file.Get(), offset, bytes);
}

IoStatus Append(const FileDescriptor& file, std::string_view bytes) {
  if (!file.IsOpen()) return IoStatus::Failed(EBADF);
  return PutAll(file.Get(), -1, bytes);
}

IoStatus Truncate(const FileDescriptor& file, std::int64_t size) {
  if (!file.IsOpen()) return IoStatus::Failed(EBADF);
  int result;
  do result = ::ftruncate(file.Get(), static_cast<off_t>(size));
  while (result != 0 && errno == EINTR);
  return result == 0 ? IoStatus::Done() : LastError();
}

IoStatus SizeOf(const FileDescriptor& file, std::int64_t& size) {
  struct stat status {};
  // Needs no IsOpen check: fstat on -1 fails with EBADF by itself. On failure size keeps its old
  // value.
  if (::fstat(file.Get(), &status) != 0) return LastError();
  size = static_cast<std::int64_t>(status.st_size);
  return IoStatus::Done();
}

IoStatus SyncData(const FileDescriptor& file) {
  if (!file.IsOpen()) return IoStatus::Failed(EBADF);
  if (const int injected = FaultBeforeSync()) return IoStatus::Failed(injected);
  int result;
  // fdatasync also writes the metadata needed to read the data back, such as a changed size, but
  // may leave out timestamps.
  do result = ::fdatasync(file.Get());
  while (result != 0 && errno == EINTR);
  if (result != 0) return LastError();
  FaultAfterSync();
  return IoStatus::Done();
}

IoStatus SyncDirectory(const std::filesystem::path& directory) {
  OpenedFile opened = OpenFile(directory, OpenMode::Directory);
  if (!opened.status) return opened.status;
  if (const int injected = FaultBeforeSync()) return IoStatus::Failed(injected);
  // Some file systems refuse fsync on a directory; what they hold stands then.
  if (::fsync(opened.file.Get()) != 0 && errno != EINVAL && errno != EROFS) return LastError();
  FaultAfterSync();
  return IoStatus::Done();
}

IoStatus RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // An existing target is replaced in one step, so other processes see either the old file or the
  // new one. Both names must be on the same file system.
  return ::rename(from.c_str(), to.c_str()) == 0 ? IoStatus::Done() : LastError();
}

IoStatus RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return IoStatus::Done();
  return LastError();
}

IoStatus FileSizeOf(const std::filesystem::path& path, std::int64_t& size) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return LastError();
  size = static_cast<std::int64_t>(status.st_size);
  return IoStatus::Done();
}

IoStatus ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  out.clear();
  const OpenedFile opened = OpenFile(path, OpenMode::Read);
  if (!opened.status) return opened.status;
  std::int64_t size = 0;
  if (const IoStatus sized = SizeOf(opened.file, size); !sized) return sized;
  // The size is a hint: a file that grows or shrinks meanwhile is read to its end.
  std::string bytes;
  // One byte more than the size lets an unchanged file finish in one round: 100 bytes are read
  // into a buffer of 101, and the unfilled byte proves the end was reached.
  bytes.resize(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
  std::size_t total = 0;
  for (;;) {
    std::size_t got = 0;
    const IoStatus status = ReadAt(opened.file, static_cast<std::int64_t>(total), bytes.data() + total,
                                   bytes.size() - total, got);
    if (!status) return status;
    total += got;
    if (total < bytes.size()) break;
    // A full buffer may mean more is to come, so it doubles, say from 101 to 202, and reading
    // resumes at total.
    bytes.resize(bytes.size() * 2);
  }
  bytes.resize(total);
  // Filled only on success; after any failure out stays empty, as cleared at the start.
  out = std::move(bytes);
  return IoStatus::Done();
}

IoStatus WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  OpenedFile opened = OpenFile(path, OpenMode::WriteOrCreate);
  if (!opened.status) return opened.status;
  if (const IoStatus truncated = Truncate(opened.file, 0); !truncated) return truncated;
  if (const IoStatus written = WriteAt(opened.file, 0, bytes); !written) return written;
  // Closed by hand because a write error may surface only at close, and the destructor would drop
  // it.
  return opened.file.Close();
}

std::string IoErrorText(const IoStatus& status) {
  if (status.Ok()) return "done";
  // Failed(0) stores -1, which has no errno text.
  if (status.error < 0) return "failed";
  return std::strerror(status.error);
}

}  // namespace ct
