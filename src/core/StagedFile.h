#pragma once
// A new file written in large pieces under a temporary name beside its final
// one ("member.dat.new"), and given its name only when complete and on disk.
// Unlike ReplaceFileAtomically it never holds the whole file in memory. Commit
// never replaces a file that is already there; CommitReplacing does, as
// ReplaceFileAtomically does, the new file keeping the old one's permissions.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileIo.h"

namespace ct {

class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
  ~StagedFile();  // removes the temporary file unless it was committed
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  bool Open();
  // Buffered; false once any write has failed. A piece of kBufferBytes or more
  // is written as it is.
  bool Append(std::string_view bytes);
  static constexpr std::size_t kBufferBytes = 4 << 20;
  template <class Record>
  bool AppendRecord(const Record& record) {
    return Append({reinterpret_cast<const char*>(&record), sizeof record});
  }
  // Writes out the rest, gives the file the permissions of the one of its
  // final name if there is one, syncs and closes.
  bool Finish();
  // Gives the finished file its name; false (and nothing renamed) when a file
  // of that name exists.
  bool Commit();
  // Gives the finished file its name, in place of a file of that name. The
  // caller syncs the directory then, once for all the files it names there.
  bool CommitReplacing();
  // Takes a file that Commit gave its name away again.
  void Withdraw();

  const std::filesystem::path& target() const { return target_; }

 private:
  bool Put(std::string_view bytes);
  bool Flush();
  void Close();

  std::filesystem::path target_;
  std::filesystem::path staged_;
  std::string buffer_;
  FileDescriptor file_;
  std::int64_t written_ = 0;
  bool ok_ = true;
  bool finished_ = false;
  bool committed_ = false;
  bool replaced_ = false;  // committed in place of a file: nothing to withdraw
};

}  // namespace ct
