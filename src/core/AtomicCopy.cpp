#include "core/AtomicCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/FileWrites.h"

namespace ct {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The kernel copies without the bytes passing through here; where it cannot
// (another file system kind), plain reads and writes do the same.
bool CopyContent(int in, int out) {
  for (;;) {
    const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
    if (copied == 0) return true;
    if (copied > 0) continue;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
    break;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(got)))) return false;
  }
}

}  // namespace

CopyResult CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return CopyResult::SourceNotOpened;
  const std::filesystem::path temporary = ReplacementPath(to);
  Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (out.get() < 0) return CopyResult::TargetFailed;
  bool ok = CopyContent(in.get(), out.get()) && ::fsync(out.get()) == 0;
  ok = out.Close() && ok;
  ok = ok && ::rename(temporary.c_str(), to.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return CopyResult::TargetFailed;
  }
  SyncDirectory(to.parent_path());
  return CopyResult::Done;
}

}  // namespace ct
