/*
 * Keeps the process-wide pointer to the installed file system, and makes sure that each open
 * handle is closed by just one descriptor.
 */
#include "core/FileSystem.h"

#include <atomic>

#include "core/PosixFileSystem.h"

namespace ct {
namespace {

// Set up at first use, so even a call made during static initialization finds the POSIX system.
std::atomic<FileSystem*>& Installed() {
  static std::atomic<FileSystem*> installed{&PosixFileSystem()};
  return installed;
}

}  // namespace

FileSystem& TheFileSystem() { return *Installed().load(std::memory_order_acquire); }

// Release pairs with the acquire above: a thread that sees the pointer also sees the object built
// behind it.
void InstallFileSystem(FileSystem& system) { Installed().store(&system, std::memory_order_release); }

FileDescriptor::~FileDescriptor() {
  if (handle_ >= 0) system_->Close(handle_, path_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : system_(other.system_), handle_(other.handle_), path_(std::move(other.path_)) {
  other.handle_ = -1;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    // The file held so far is closed first, or its handle would leak.
    if (handle_ >= 0) system_->Close(handle_, path_);
    system_ = other.system_;
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    other.handle_ = -1;
  }
  return *this;
}

Status FileDescriptor::Close() {
  if (handle_ < 0) return Status::Done();
  const int handle = handle_;
  handle_ = -1;
  // After close, even a failed one, the handle is gone: never retried.
  return system_->Close(handle, path_);
}

}  // namespace ct
