#include "demo/StagedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/AtomicFile.h"
#include "core/FileWrites.h"

namespace ct {
namespace {

constexpr std::size_t kBufferBytes = 4 << 20;

// A rename that refuses to replace. Where the file system cannot promise that,
// a look first is the best there is.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  std::error_code ec;
  if (std::filesystem::exists(to, ec) || ec) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

// target_ is declared before staged_, so it is already set when the temporary name is made from
// it.
StagedFile::StagedFile(std::filesystem::path target) : target_(std::move(target)), staged_(ReplacementPath(target_)) {}

StagedFile::~StagedFile() {
  Close();
  if (!committed_) ::unlink(staged_.c_str());
}

bool StagedFile::Open() {
  fd_ = ::open(staged_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  ok_ = fd_ >= 0;
  buffer_.reserve(kBufferBytes);
  return ok_;
}

bool StagedFile::Append(std::string_view bytes) {
  if (!ok_) return false;
  if (buffer_.size() + bytes.size() > kBufferBytes && !Flush()) return false;
  if (bytes.size() >= kBufferBytes) return ok_ = WriteAll(fd_, bytes);
  buffer_.append(bytes);
  return true;
}

bool StagedFile::Flush() {
  ok_ = ok_ && WriteAll(fd_, buffer_);
  buffer_.clear();
  return ok_;
}

void StagedFile::Close() {
  if (fd_ >= 0 && ::close(fd_) != 0) ok_ = false;
  fd_ = -1;
}

bool StagedFile::Finish() {
  if (fd_ < 0) return false;
  ok_ = Flush() && ::fsync(fd_) == 0;
  Close();
  finished_ = ok_;
  return ok_;
}

bool StagedFile::Commit() {
  if (!finished_ || committed_) return false;
  committed_ = RenameWithoutReplacing(staged_, target_);
  if (committed_) SyncDirectory(target_.parent_path());
  return committed_;
}

void StagedFile::Withdraw() {
  if (committed_) ::unlink(target_.c_str());
  committed_ = false;
}

}  // namespace ct
