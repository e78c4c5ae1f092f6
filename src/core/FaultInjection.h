#pragma once
// A test aid for the crash and failure tests: a file system put between the
// program and the real one that ends the process, or fails a call, at a
// counted write, sync or read. app/main puts it in only when the environment
// variable CINETROVE_FAULT is set; every real run goes straight to the files.
//
//   CINETROVE_FAULT=exit-after-write:N   _exit(86) right after the N-th write
//   CINETROVE_FAULT=exit-after-sync:N    _exit(86) right after the N-th sync
//   CINETROVE_FAULT=tear-write:N         the N-th write puts down only its first half, then _exit(86)
//   CINETROVE_FAULT=fail-write:N:ENOSPC  the N-th write fails (ENOSPC or EIO), nothing written
//   CINETROVE_FAULT=fail-sync:N:EIO      the N-th sync fails
//   CINETROVE_FAULT=fail-read:N:EIO      the N-th read fails, nothing read
//   CINETROVE_FAULT=count                at exit, "writes=W syncs=S" on standard error
//
// Writes (appends among them), syncs (of files and of directories) and reads
// are each counted from 1 across the whole process, every file; a sync of a
// directory that does not open is not counted. A text of another form is no
// plan: nothing is counted and nothing fails.

#include <string_view>

#include "core/FileSystem.h"

namespace ct {

constexpr int kFaultExitStatus = 86;

enum class Fault { None, ExitAfterWrite, TearWrite, ExitAfterSync, FailWrite, FailSync, FailRead };

struct FaultPlan {
  Fault fault = Fault::None;
  long at = 0;  // the count the fault comes at
  int error = 0;
  bool reportCounts = false;  // "count": at exit, on standard error
};

// The plan a CINETROVE_FAULT text describes.
FaultPlan ParseFaultPlan(std::string_view text);

class FaultInjectingFileSystem final : public FileSystem {
 public:
  FaultInjectingFileSystem(FileSystem& beneath, FaultPlan plan) : beneath_(beneath), plan_(plan) {}
  // A new plan, counted afresh from 1.
  void SetPlan(FaultPlan plan);
  long Writes() const { return writes_; }
  long Syncs() const { return syncs_; }
  long Reads() const { return reads_; }

  Status Open(const std::filesystem::path& path, OpenMode mode, FileDescriptor& file, bool& created) override;
  Status Close(int handle, const std::filesystem::path& path) override { return beneath_.Close(handle, path); }
  Status ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size,
                std::size_t& got) override;
  Status WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) override;
  Status Append(const FileDescriptor& file, std::string_view bytes) override;
  Status Truncate(const FileDescriptor& file, std::int64_t size) override {
    return beneath_.Truncate(file, size);
  }
  Status SizeOf(const FileDescriptor& file, std::int64_t& size) override { return beneath_.SizeOf(file, size); }
  Status SyncData(const FileDescriptor& file) override;
  Status SyncDirectory(const FileDescriptor& directory) override;
  Status LockExclusive(const FileDescriptor& file) override { return beneath_.LockExclusive(file); }
  Status SetPermissions(const FileDescriptor& file, unsigned mode) override {
    return beneath_.SetPermissions(file, mode);
  }
  Status Map(const FileDescriptor& file, std::size_t size, const unsigned char*& bytes) override {
    return beneath_.Map(file, size, bytes);
  }
  void Unmap(const unsigned char* bytes, std::size_t size) override { beneath_.Unmap(bytes, size); }
  void AdviseSequentialRead(const FileDescriptor& file) override { beneath_.AdviseSequentialRead(file); }
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return beneath_.Rename(from, to);
  }
  Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return beneath_.RenameWithoutReplacing(from, to);
  }
  Status Remove(const std::filesystem::path& path) override { return beneath_.Remove(path); }
  Status FileSizeOf(const std::filesystem::path& path, std::int64_t& size) override {
    return beneath_.FileSizeOf(path, size);
  }
  Status PermissionsOf(const std::filesystem::path& path, unsigned& mode) override {
    return beneath_.PermissionsOf(path, mode);
  }
  Status CheckWritable(const std::filesystem::path& directory) override { return beneath_.CheckWritable(directory); }
  Status MakeDirectory(const std::filesystem::path& directory) override { return beneath_.MakeDirectory(directory); }
  FileSystem& BeneathFaults() override { return beneath_.BeneathFaults(); }

 private:
  // Counts a write, or says the error it must fail with.
  int BeforeWrite();
  Status Put(const FileDescriptor& file, std::int64_t offset, std::string_view bytes);
  int BeforeSync();
  void AfterSync() const;

  FileSystem& beneath_;
  FaultPlan plan_;
  long writes_ = 0;
  long syncs_ = 0;
  long reads_ = 0;
};

// For app/main: puts the plan of a CINETROVE_FAULT text over the POSIX file
// system, for the rest of the process.
void InstallFaultPlan(std::string_view text);

// For tests inside one process: puts a fresh plan (counted from 1) over the
// file system installed now; Fault::None takes it away again.
void InjectFault(Fault fault, long at = 0, int error = 0);

}  // namespace ct
