/*
 * Holds a failed file call as one shared, immutable record and turns it into text. PosixError
 * alone makes such records; copies of a Status share them, and the accessors take a null pointer
 * to mean done.
 */
#include "core/Status.h"

#include <cerrno>
#include <cstring>

namespace ct {

std::string_view NameOf(FileOp op) {
  switch (op) {
    case FileOp::Open: return "open";
    case FileOp::Read: return "read";
    case FileOp::Write: return "write";
    case FileOp::Truncate: return "truncate";
    case FileOp::Size: return "size";
    case FileOp::Sync: return "sync";
    case FileOp::SyncDirectory: return "sync directory";
    case FileOp::Rename: return "rename";
    case FileOp::Remove: return "remove";
    case FileOp::Close: return "close";
    case FileOp::Map: return "map";
    case FileOp::Lock: return "lock";
    case FileOp::Permissions: return "permissions";
    case FileOp::Access: return "access";
    case FileOp::MakeDirectory: return "make directory";
  }
  return "file operation";
}

Status Status::PosixError(FileOp op, const std::filesystem::path& path, int error) {
  if (error == 0) error = EIO;
  Status status;
  status.failure_ = std::make_shared<const Failure>(
      Failure{error == ENOENT ? Code::NotFound : Code::IoError, op, error, path});
  return status;
}

const std::filesystem::path& Status::Path() const {
  // Static because a reference is returned, which must stay valid after the call.
  static const std::filesystem::path none;
  return failure_ ? failure_->path : none;
}

std::string Status::Reason() const {
  if (!failure_) return "done";
  // Copied into a string at once, as a later strerror call may overwrite the text it points to.
  return std::strerror(failure_->error);
}

std::string Status::ToString() const {
  if (!failure_) return "done";
  std::string text(NameOf(failure_->op));
  text += ' ';
  text += failure_->path.string();
  text += ": ";
  text += Reason();
  return text;
}

}  // namespace ct
