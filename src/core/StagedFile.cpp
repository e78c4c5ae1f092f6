/*
 * Collects pieces in a buffer, writes them to the temporary file and renames that file at the end.
 * The order is Open, Append as often as needed, Finish, then one of the two commits, which refuse
 * unless Finish succeeded. A failed write clears ok_, and it stays cleared, so later appends are
 * refused and Finish reports the failure.
 */
#include "core/StagedFile.h"

#include "core/AtomicFile.h"
#include "core/FileIo.h"

namespace ct {

StagedFile::StagedFile(std::filesystem::path target) : target_(std::move(target)), staged_(ReplacementPath(target_)) {}

StagedFile::~StagedFile() {
  Close();
  if (!committed_) RemoveFile(staged_);
}

bool StagedFile::Open() {
  // WriteOrCreate does not truncate, so a longer leftover would keep its old tail behind the new
  // bytes.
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
  // Buffered bytes go out first, or a large piece written directly would land ahead of them.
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
  ok_ = Flush();
  // A file that replaces another keeps its permissions; one that a file
  // system without them refuses still goes in, as new files come there.
  unsigned mode = 0;
  if (ok_ && TheFileSystem().PermissionsOf(target_, mode))
    static_cast<void>(file_.System().SetPermissions(file_, mode));
  // Synced before any rename, so the final name is not given to data still waiting in memory.
  ok_ = ok_ && SyncData(file_).Ok();
  Close();
  finished_ = ok_;
  return ok_;
}

bool StagedFile::Commit() {
  if (!finished_ || committed_) return false;
  committed_ = TheFileSystem().RenameWithoutReplacing(staged_, target_).Ok();
  if (committed_) SyncDirectory(target_.parent_path());
  return committed_;
}

bool StagedFile::CommitReplacing() {
  if (!finished_ || committed_) return false;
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
