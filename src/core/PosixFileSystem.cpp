/*
 * Carries out the file layer's operations as direct POSIX calls and hands failures back as a
 * Status with the operation, the path and errno. Open gives out a descriptor that carries a
 * reference to this object, and the calls on open files then work through that descriptor. Reads
 * and writes go on until the request is met, the file ends or a call fails. The class has no data
 * members, so a single static instance serves every caller.
 */
#include "core/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ct {
namespace {

// Reads errno as it stands, so it has to run straight after the failing call, before another call
// can change errno.
Status Failed(FileOp op, const std::filesystem::path& path) { return Status::PosixError(op, path, errno); }

int FlagsOf(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return O_CLOEXEC | O_RDONLY;
    case OpenMode::ReadWrite: return O_CLOEXEC | O_RDWR;
    case OpenMode::Write: return O_CLOEXEC | O_WRONLY;
    case OpenMode::WriteOrCreate: return O_CLOEXEC | O_WRONLY | O_CREAT;
    case OpenMode::AppendOrCreate: return O_CLOEXEC | O_WRONLY | O_APPEND | O_CREAT;
    case OpenMode::Directory: return O_CLOEXEC | O_RDONLY | O_DIRECTORY;
  }
  // Reached only by a value outside the listed modes; it opens read-only, so it can neither create
  // nor alter a file.
  return O_CLOEXEC | O_RDONLY;
}

// One write call's worth of bytes at offset (or at the end, for -1): all of
// it, going on after partial and interrupted calls, or a failure.
Status PutAll(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // With 10 bytes for offset 100 and 4 taken by the first call, done is 4 and the next call asks
    // for 6 bytes at 104. Plain write needs no such sum: the kernel moves the file position on by
    // itself.
    const ssize_t put =
        offset < 0 ? ::write(file.Handle(), bytes.data() + done, bytes.size() - done)
                   : ::pwrite(file.Handle(), bytes.data() + done, bytes.size() - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0) {
      if (errno == EINTR) continue;
      return Failed(FileOp::Write, file.Path());
    }
    // A zero return makes no progress and sets no errno; without this exit the loop could repeat
    // forever.
    if (put == 0) return Status::PosixError(FileOp::Write, file.Path(), EIO);
    done += static_cast<std::size_t>(put);
  }
  return Status::Done();
}

class Posix final : public FileSystem {
 public:
  Status Open(const std::filesystem::path& path, OpenMode mode, FileDescriptor& file, bool& created) override {
    const int flags = FlagsOf(mode);
    // open refuses an empty name with ENOENT. An empty path is what parent_path gives for a bare
    // file name, and it stands for the working directory.
    const char* name = path.empty() ? "." : path.c_str();
    created = false;
    int fd;
    if (flags & O_CREAT) {
      // There already (the usual case, one call), or created here: then the
      // caller may have to sync the directory. Made between the two calls by
      // someone else: opened as it stands.
      fd = ::open(name, flags & ~O_CREAT);
      if (fd < 0 && errno == ENOENT) {
        // O_EXCL makes success proof that this very call made the file, which is what created
        // reports. The umask may narrow the 0644.
        fd = ::open(name, flags | O_EXCL, 0644);
        if (fd >= 0)
          created = true;
        else if (errno == EEXIST)
          fd = ::open(name, flags & ~O_CREAT);
      }
    } else {
      do fd = ::open(name, flags);
      while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
      created = false;
      return Failed(FileOp::Open, path);
    }
    // Assigned only on success, so a failed open leaves the caller's descriptor as it was.
    file = FileDescriptor(*this, fd, path);
    return Status::Done();
  }

  Status Close(int handle, const std::filesystem::path& path) override {
    // Not repeated on EINTR, unlike the other loops: Linux has already released the number, and a
    // second close could hit a file another thread has just opened.
    return ::close(handle) == 0 ? Status::Done() : Failed(FileOp::Close, path);
  }

  Status ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size,
                std::size_t& got) override {
    auto* bytes = static_cast<unsigned char*>(out);
    got = 0;
    while (got < size) {
      const ssize_t read =
          ::pread(file.Handle(), bytes + got, size - got, static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
      if (read < 0) {
        if (errno == EINTR) continue;
        return Failed(FileOp::Read, file.Path());
      }
      // The end of the file is no failure: 16 bytes asked for at offset 90 of a 100-byte file give
      // a done status and got = 10. A caller that needs the full size must compare got with it.
      if (read == 0) break;
      got += static_cast<std::size_t>(read);
    }
    return Status::Done();
  }

  Status WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) override {
    return PutAll(file, offset, bytes);
  }

  Status Append(const FileDescriptor& file, std::string_view bytes) override { return PutAll(file, -1, bytes); }

  Status Truncate(const FileDescriptor& file, std::int64_t size) override {
    int result;
    do result = ::ftruncate(file.Handle(), static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    return result == 0 ? Status::Done() : Failed(FileOp::Truncate, file.Path());
  }

  Status SizeOf(const FileDescriptor& file, std::int64_t& size) override {
    struct stat status {};
    if (::fstat(file.Handle(), &status) != 0) return Failed(FileOp::Size, file.Path());
    size = static_cast<std::int64_t>(status.st_size);
    return Status::Done();
  }

  Status SyncData(const FileDescriptor& file) override {
    int result;
    do result = ::fdatasync(file.Handle());
    while (result != 0 && errno == EINTR);
    return result == 0 ? Status::Done() : Failed(FileOp::Sync, file.Path());
  }

  Status SyncDirectory(const FileDescriptor& directory) override {
    // Some file systems refuse fsync on a directory; what they hold stands then.
    if (::fsync(directory.Handle()) != 0 && errno != EINVAL && errno != EROFS)
      return Failed(FileOp::SyncDirectory, directory.Path());
    return Status::Done();
  }

  Status LockExclusive(const FileDescriptor& file) override {
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The lock belongs to
    // this opening of the file, so a second open of it in the same process conflicts too, and
    // closing the last descriptor releases it.
    return ::flock(file.Handle(), LOCK_EX | LOCK_NB) == 0 ? Status::Done() : Failed(FileOp::Lock, file.Path());
  }

  Status SetPermissions(const FileDescriptor& file, unsigned mode) override {
    return ::fchmod(file.Handle(), static_cast<mode_t>(mode)) == 0 ? Status::Done()
                                                                   : Failed(FileOp::Permissions, file.Path());
  }

  Status Map(const FileDescriptor& file, std::size_t size, const unsigned char*& bytes) override {
    // mmap refuses a size of 0 with EINVAL, so an empty file comes back as a failure. The mapping
    // stays valid after the descriptor is closed, until Unmap is called with the same size.
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Handle(), 0);
    if (map == MAP_FAILED) return Failed(FileOp::Map, file.Path());
    ::madvise(map, size, MADV_WILLNEED);
    bytes = static_cast<const unsigned char*>(map);
    return Status::Done();
  }

  void Unmap(const unsigned char* bytes, std::size_t size) override {
    ::munmap(const_cast<unsigned char*>(bytes), size);
  }

  void AdviseSequentialRead(const FileDescriptor& file) override {
    ::posix_fadvise(file.Handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
  }

  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? Status::Done() : Failed(FileOp::Rename, from);
  }

  Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // The kernel checks and renames in one step here. Only EINVAL (flag not supported) and ENOSYS
    // (no such call) lead on to the fallback; EEXIST and the rest are final answers.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Status::Done();
    if (errno != EINVAL && errno != ENOSYS) return Failed(FileOp::Rename, from);
    // Where the file system cannot promise it, a look first is the best there is.
    struct stat there {};
    // lstat does not follow links, so a symbolic link that points nowhere still counts as a file
    // in the way.
    if (::lstat(to.c_str(), &there) == 0) return Status::PosixError(FileOp::Rename, to, EEXIST);
    if (errno != ENOENT) return Failed(FileOp::Rename, to);
    return Rename(from, to);
  }

  Status Remove(const std::filesystem::path& path) override {
    return ::unlink(path.c_str()) == 0 ? Status::Done() : Failed(FileOp::Remove, path);
  }

  Status FileSizeOf(const std::filesystem::path& path, std::int64_t& size) override {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return Failed(FileOp::Size, path);
    size = static_cast<std::int64_t>(status.st_size);
    return Status::Done();
  }

  Status PermissionsOf(const std::filesystem::path& path, unsigned& mode) override {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return Failed(FileOp::Permissions, path);
    // Keeps the permission bits and drops the file type: 0100644 becomes 0644.
    mode = static_cast<unsigned>(status.st_mode & 07777);
    return Status::Done();
  }

  Status CheckWritable(const std::filesystem::path& directory) override {
    return ::access(directory.c_str(), W_OK) == 0 ? Status::Done() : Failed(FileOp::Access, directory);
  }

  Status MakeDirectory(const std::filesystem::path& directory) override {
    return ::mkdir(directory.c_str(), 0777) == 0 ? Status::Done() : Failed(FileOp::MakeDirectory, directory);
  }
};

}  // namespace

FileSystem& PosixFileSystem() {
  static Posix posix;
  return posix;
}

}  // namespace ct
