/*
 * Holds a directory by an exclusive lock on a descriptor that the object owns.
 */
#include "core/DirectoryLock.h"

namespace ct {

DirectoryLock::~DirectoryLock() { Release(); }

bool DirectoryLock::Acquire(const std::filesystem::path& directory) {
  // Any earlier lock goes first, so a failed call leaves nothing held.
  Release();
  OpenedFile opened = OpenFile(directory, OpenMode::Directory);
  if (!opened.status) return false;
  if (!opened.file.System().LockExclusive(opened.file)) return false;
  held_ = std::move(opened.file);
  return true;
}

// Dropping the descriptor drops the lock.
void DirectoryLock::Release() { held_ = FileDescriptor(); }

}  // namespace ct
