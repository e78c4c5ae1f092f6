#pragma once
// Keeps a second copy of the program off a data directory while one works on
// it. The lock lives as long as the object; the system drops it if the
// process dies, so no stale lock is ever left behind.

#include <filesystem>

#include "core/FileIo.h"

namespace ct {

class DirectoryLock {
 public:
  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // False when another process holds the directory (or it cannot be opened).
  // Nothing is written into the directory.
  bool Acquire(const std::filesystem::path& directory);
  void Release();
  bool Held() const { return held_.IsOpen(); }

 private:
  FileDescriptor held_;
};

}  // namespace ct
