#include "core/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ct {

DirectoryLock::~DirectoryLock() { Release(); }

bool DirectoryLock::Acquire(const std::filesystem::path& directory) {
  Release();
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void DirectoryLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

}  // namespace ct
