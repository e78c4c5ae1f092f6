#pragma once
// A test aid for the crash and failure tests: the environment variable
// CINETROVE_FAULT makes the file layer end the process, or fail a call, at a
// counted write, sync or read. Unset (as in every real run) it costs one test
// per call.
//
//   CINETROVE_FAULT=exit-after-write:N   _exit(86) right after the N-th write
//   CINETROVE_FAULT=exit-after-sync:N    _exit(86) right after the N-th sync
//   CINETROVE_FAULT=tear-write:N         the N-th write puts down only its first half, then _exit(86)
//   CINETROVE_FAULT=fail-write:N:ENOSPC  the N-th write fails (ENOSPC or EIO), nothing written
//   CINETROVE_FAULT=fail-sync:N:EIO      the N-th sync fails
//   CINETROVE_FAULT=fail-read:N:EIO      the N-th read fails, nothing read
//   CINETROVE_FAULT=count                at exit, "writes=W syncs=S" on standard error
//
// Writes, syncs and reads are each counted from 1 across the whole process,
// every file.

namespace ct {

constexpr int kFaultExitStatus = 86;

enum class Fault { None, ExitAfterWrite, TearWrite, ExitAfterSync, FailWrite, FailSync, FailRead };
// For tests inside one process: replaces the plan and counts afresh from 1.
void InjectFault(Fault fault, long at = 0, int error = 0);

// 0, or the errno the next write must fail with. Counts the write.
int FaultBeforeWrite();
// True when the write just counted must be torn: the caller writes half of
// it and then calls FaultAfterWrite, which ends the process.
bool FaultTearsWrite();
// Ends the process when the write just made was the one named.
void FaultAfterWrite();
int FaultBeforeSync();
void FaultAfterSync();
// 0, or the errno the next read must fail with. Counts the read.
int FaultBeforeRead();

}  // namespace ct
