/*
 * Wraps another file system and makes the nth read, write or sync fail, or ends the process right
 * after the nth write or sync. Open binds each file to the wrapper, so later operations pass its
 * counters before they reach the file system beneath. InstallFaultPlan takes its plan from text,
 * while InjectFault sets, replaces or removes one in the running process. Counts belong to the
 * wrapper, not to a single file.
 */
#include "core/FaultInjection.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "core/PosixFileSystem.h"

namespace ct {
namespace {

bool Counts(const FaultPlan& plan) { return plan.fault != Fault::None || plan.reportCounts; }

}  // namespace

FaultPlan ParseFaultPlan(std::string_view text) {
  FaultPlan plan;
  if (text == "count") {
    plan.reportCounts = true;
    return plan;
  }
  const auto first = text.find(':');
  if (first == std::string_view::npos) return plan;
  const std::string_view what = text.substr(0, first);
  std::string_view rest = text.substr(first + 1);
  std::string_view error;
  if (const auto second = rest.find(':'); second != std::string_view::npos) {
    error = rest.substr(second + 1);
    rest = rest.substr(0, second);
  }
  // "fail-write:3:ENOSPC" makes the third write fail with ENOSPC; any other error text, or none,
  // means EIO. Text without a number gives 0 here, which the test below turns into no fault.
  plan.at = std::strtol(std::string(rest).c_str(), nullptr, 10);
  plan.error = error == "ENOSPC" ? ENOSPC : EIO;
  if (what == "exit-after-write") plan.fault = Fault::ExitAfterWrite;
  if (what == "tear-write") plan.fault = Fault::TearWrite;
  if (what == "exit-after-sync") plan.fault = Fault::ExitAfterSync;
  if (what == "fail-write") plan.fault = Fault::FailWrite;
  if (what == "fail-sync") plan.fault = Fault::FailSync;
  if (what == "fail-read") plan.fault = Fault::FailRead;
  if (plan.at < 1) plan.fault = Fault::None;
  return plan;
}

// Counting starts again, so the new plan's position is measured from this call.
void FaultInjectingFileSystem::SetPlan(FaultPlan plan) {
  plan_ = plan;
  writes_ = syncs_ = reads_ = 0;
}

Status FaultInjectingFileSystem::Open(const std::filesystem::path& path, OpenMode mode, FileDescriptor& file,
                                      bool& created) {
  const Status opened = beneath_.Open(path, mode, file, created);
  // The operations on the file come here, to be counted.
  if (opened) {
    const int handle = file.Release();
    file = FileDescriptor(*this, handle, path);
  }
  return opened;
}

Status FaultInjectingFileSystem::ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size,
                                        std::size_t& got) {
  // The count moves only while a plan needs it, and before the comparison, so position 1 is the
  // first read.
  if (Counts(plan_) && ++reads_ == plan_.at && plan_.fault == Fault::FailRead)
    return Status::PosixError(FileOp::Read, file.Path(), plan_.error);
  return beneath_.ReadAt(file, offset, out, size, got);
}

int FaultInjectingFileSystem::BeforeWrite() {
  if (!Counts(plan_)) return 0;
  ++writes_;
  return plan_.fault == Fault::FailWrite && writes_ == plan_.at ? plan_.error : 0;
}

// Positioned writes and appends share one count, and a negative offset stands for an append. A
// torn write of 5 bytes puts down the first 2 and then ends the process; if the write beneath
// fails, its status is returned and the process goes on.
Status FaultInjectingFileSystem::Put(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  if (const int injected = BeforeWrite()) return Status::PosixError(FileOp::Write, file.Path(), injected);
  const bool named = Counts(plan_) && writes_ == plan_.at;
  if (named && plan_.fault == Fault::TearWrite) bytes = bytes.substr(0, bytes.size() / 2);
  const Status put = offset < 0 ? beneath_.Append(file, bytes) : beneath_.WriteAt(file, offset, bytes);
  if (!put) return put;
  // _exit runs no atexit handlers or destructors and flushes no stdio buffers, so the process
  // stops as abruptly as in a crash.
  if (named && (plan_.fault == Fault::ExitAfterWrite || plan_.fault == Fault::TearWrite)) ::_exit(kFaultExitStatus);
  return put;
}

Status FaultInjectingFileSystem::WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  return Put(file, offset, bytes);
}

Status FaultInjectingFileSystem::Append(const FileDescriptor& file, std::string_view bytes) {
  return Put(file, -1, bytes);
}

// File and directory syncs share one count: with "fail-sync:2", a file sync followed by a
// directory sync fails at the directory.
int FaultInjectingFileSystem::BeforeSync() {
  if (!Counts(plan_)) return 0;
  ++syncs_;
  return plan_.fault == Fault::FailSync && syncs_ == plan_.at ? plan_.error : 0;
}

void FaultInjectingFileSystem::AfterSync() const {
  if (plan_.fault == Fault::ExitAfterSync && syncs_ == plan_.at) ::_exit(kFaultExitStatus);
}

Status FaultInjectingFileSystem::SyncData(const FileDescriptor& file) {
  if (const int injected = BeforeSync()) return Status::PosixError(FileOp::Sync, file.Path(), injected);
  const Status synced = beneath_.SyncData(file);
  if (synced) AfterSync();
  return synced;
}

Status FaultInjectingFileSystem::SyncDirectory(const FileDescriptor& directory) {
  if (const int injected = BeforeSync()) return Status::PosixError(FileOp::SyncDirectory, directory.Path(), injected);
  const Status synced = beneath_.SyncDirectory(directory);
  if (synced) AfterSync();
  return synced;
}

namespace {

// The plan matters only on the first call, which builds the object; ReportCounts passes an empty
// one just to reach it.
FaultInjectingFileSystem& ProcessPlan(FaultPlan plan) {
  static FaultInjectingFileSystem faults(PosixFileSystem(), plan);
  return faults;
}

void ReportCounts() {
  const FaultInjectingFileSystem& faults = ProcessPlan({});
  std::fprintf(stderr, "writes=%ld syncs=%ld\n", faults.Writes(), faults.Syncs());
}

}  // namespace

void InstallFaultPlan(std::string_view text) {
  const FaultPlan plan = ParseFaultPlan(text);
  InstallFileSystem(ProcessPlan(plan));
  // Registered after the static wrapper is built, so at exit the report runs before the wrapper is
  // destroyed.
  if (plan.reportCounts) std::atexit(ReportCounts);
}

void InjectFault(Fault fault, long at, int error) {
  // Every wrapper made here lives as long as the process: a file opened
  // through one may outlast its plan.
  static std::deque<FaultInjectingFileSystem> made;
  // Entry i is the file system that made[i] was put over, so both lists must grow together. A
  // deque leaves its elements in place when it grows at the end, which the address test below
  // depends on.
  static std::deque<FileSystem*> beneath;
  for (std::size_t i = 0; i < made.size(); ++i) {
    // A wrapper that is already installed is given the new plan or taken out again, so wrappers
    // made here do not stack on each other.
    if (&TheFileSystem() != &made[i]) continue;
    if (fault == Fault::None || at < 1) {
      InstallFileSystem(*beneath[i]);
    } else {
      made[i].SetPlan({fault, at, error != 0 ? error : EIO, false});
    }
    return;
  }
  if (fault == Fault::None || at < 1) return;
  beneath.push_back(&TheFileSystem());
  made.emplace_back(TheFileSystem(), FaultPlan{fault, at, error != 0 ? error : EIO, false});
  InstallFileSystem(made.back());
}

}  // namespace ct
