#include "core/StagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "core/AtomicFile.h"
#include "core/FileIo.h"

namespace ct {
namespace {

// A rename that refuses to replace. Where the file system cannot promise that,
// a look first is the best there is.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  std::error_code ec;
  if (std::filesystem::exists(to, ec) || ec) return false;
  return RenameFile(from, to).Ok();
}

}  // namespace

StagedFile::StagedFile(std::filesystem::path target) : target_(std::move(target)), staged_(ReplacementPath(target_)) {}

StagedFile::~StagedFile() {
  Close();
  if (!committed_) RemoveFile(staged_);
}

bool StagedFile::Open() {
  RemoveFile(staged_);
  OpenedFile opened = OpenFile(staged_, OpenMode::WriteOrCreate);
  file_ = std::move(opened.file);
  ok_ = opened.status.Ok();
  written_ = 0;
  buffer_.reserve(kBufferBytes);
  return ok_;
}

bool StagedFile::Append(std::string_view bytes) {
  if (!ok_) return false;
  if (buffer_.size() + bytes.size() > kBufferBytes && !Flush()) return false;
  if (bytes.size() >= kBufferBytes) return ok_ = Put(bytes);
  buffer_.append(bytes);
  return true;
}

bool StagedFile::Put(std::string_view bytes) {
  if (!WriteAt(file_, written_, bytes)) return false;
  written_ += static_cast<std::int64_t>(bytes.size());
  return true;
}

bool StagedFile::Flush() {
  ok_ = ok_ && Put(buffer_);
  buffer_.clear();
  return ok_;
}

void StagedFile::Close() {
  if (file_.IsOpen() && !file_.Close()) ok_ = false;
}

bool StagedFile::Finish() {
  if (!file_.IsOpen()) return false;
  ok_ = Flush() && SyncData(file_).Ok();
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

bool StagedFile::CommitReplacing() {
  if (!finished_ || committed_) return false;
  // A file system without permissions takes the new file as new files come.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) static_cast<void>(::chmod(staged_.c_str(), old.st_mode & 07777));
  if (!RenameFile(staged_, target_)) return false;
  committed_ = replaced_ = true;
  return true;
}

void StagedFile::Withdraw() {
  if (!committed_ || replaced_) return;
  RemoveFile(target_);
  committed_ = false;
}

}  // namespace ct
