#pragma once
// What a file operation came to: done, or the call that failed, the file it
// was made on and the errno it met. Carried unchanged from the file layer up
// to the command, so that the clerk sees the program's own message and the
// diagnostics file the cause. A status that is done is one null pointer, so
// the common case costs nothing to return or copy.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ct {

// The calls a failure can come from, named as the diagnostics file shows them.
enum class FileOp : std::uint8_t {
  Open,
  Read,
  Write,
  Truncate,
  Size,
  Sync,
  SyncDirectory,
  Rename,
  Remove,
  Close,
  Map,
  Lock,
  Permissions,
  Access,
  MakeDirectory,
};

std::string_view NameOf(FileOp op);

class Status {
 public:
  enum class Code : std::uint8_t { Ok, NotFound, IoError };

  Status() = default;
  static Status Done() { return {}; }
  // ENOENT is NotFound, every other errno an IoError; 0 counts as EIO, as a
  // failure must keep some cause.
  static Status PosixError(FileOp op, const std::filesystem::path& path, int error);

  bool Ok() const { return !failure_; }
  explicit operator bool() const { return Ok(); }
  Code code() const { return failure_ ? failure_->code : Code::Ok; }
  bool IsNotFound() const { return code() == Code::NotFound; }
  // 0 when done.
  int Errno() const { return failure_ ? failure_->error : 0; }
  // Meaningful only for a failure.
  FileOp Operation() const { return failure_ ? failure_->op : FileOp::Open; }
  // Empty when done.
  const std::filesystem::path& Path() const;
  // The system's text of the errno ("No space left on device"), "done" when done.
  std::string Reason() const;
  // "write /shop/member.dat: No space left on device", or "done".
  std::string ToString() const;

 private:
  struct Failure {
    Code code;
    FileOp op;
    int error;
    std::filesystem::path path;
  };
  std::shared_ptr<const Failure> failure_;
};

}  // namespace ct
