/*
 * Checks that a fault plan, given as text, strikes exactly the file operation it names.
 * ParseFaultPlan turns the text into a plan, and FaultInjectingFileSystem wraps another file
 * system and counts writes, syncs and reads against it. Once the wrapper is installed, OpenFile,
 * Append, WriteAt and the sync calls all pass through it without being told. Most tests run one
 * fixed sequence of calls over files in memory, while the plans that end the process run in a
 * child process on real files.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/FaultInjection.h"
#include "core/FileIo.h"
#include "support/MemoryFileSystem.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Every form docs/durability.md gives CINETROVE_FAULT, and some that are none.
TEST(FaultPlan, ReadsEveryDocumentedForm) {
  // The counts start at 1, so a plan for write 0 is no plan. The forms that name no error carry
  // EIO.
  const struct {
    const char* text;
    Fault fault;
    long at;
    int error;
    bool reportCounts;
  } cases[] = {
      {"exit-after-write:3", Fault::ExitAfterWrite, 3, EIO, false},
      {"exit-after-sync:2", Fault::ExitAfterSync, 2, EIO, false},
      {"tear-write:5", Fault::TearWrite, 5, EIO, false},
      {"fail-write:4:ENOSPC", Fault::FailWrite, 4, ENOSPC, false},
      {"fail-write:4:EIO", Fault::FailWrite, 4, EIO, false},
      {"fail-sync:1:EIO", Fault::FailSync, 1, EIO, false},
      {"fail-read:7:EIO", Fault::FailRead, 7, EIO, false},
      {"count", Fault::None, 0, 0, true},
      {"fail-write:0:EIO", Fault::None, 0, EIO, false},
      {"fail-write", Fault::None, 0, 0, false},
      {"shred-disk:3", Fault::None, 3, EIO, false},
      {"", Fault::None, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FaultPlan plan = ParseFaultPlan(c.text);
    EXPECT_EQ(plan.fault, c.fault);
    // For a plan without a fault the position and error mean nothing, so the values listed for
    // those rows, such as 3 and EIO for "shred-disk:3", are not compared.
    if (c.fault != Fault::None) {
      EXPECT_EQ(plan.at, c.at);
      EXPECT_EQ(plan.error, c.error);
    }
    EXPECT_EQ(plan.reportCounts, c.reportCounts);
  }
}

// A plan over files in memory, installed for as long as it lives.
struct Planned {
  explicit Planned(std::string_view text) : faults(files, ParseFaultPlan(text)), installed(faults) {
    files.AddDirectory("/shop");
  }
  // The order of these three members matters: each is built on the one before it. They are
  // destroyed in reverse, so the plan is uninstalled before the wrapper and the files beneath it
  // go.
  test::MemoryFileSystem files;
  FaultInjectingFileSystem faults;
  ScopedFileSystem installed;
};

// The same three writes, two syncs and a read, counted as the crash sweep
// numbers them: an append is a write, a directory's sync is a sync, and a
// directory that does not open is not synced at all.
void Transaction() {
  // The results are ignored here on purpose: after an injected failure the later calls still run,
  // and the tests can see that only the named one was lost. The two appends are writes 1 and 2,
  // and the record is write 3.
  OpenedFile file = OpenFile("/shop/bun4.dat", OpenMode::AppendOrCreate);
  Append(file.file, "entry one");
  Append(file.file, "entry two");
  SyncData(file.file);
  OpenedFile record = OpenFile("/shop/member.dat", OpenMode::WriteOrCreate);
  WriteAt(record.file, 0, "record");
  // This directory does not exist, so it takes no number, and the sync of /shop after it is sync
  // 2.
  SyncDirectory("/gone");
  SyncDirectory("/shop");
  std::string bytes;
  ReadWholeFile("/shop/member.dat", bytes);
}

TEST(FaultPlan, CountsWritesSyncsAndReadsAcrossEveryFile) {
  Planned planned("count");
  Transaction();
  EXPECT_EQ(planned.faults.Writes(), 3);
  EXPECT_EQ(planned.faults.Syncs(), 2);
  EXPECT_EQ(planned.faults.Reads(), 1) << "a whole file of known size is one read";
  EXPECT_EQ(test::ReadFileBytes("/shop/bun4.dat"), "entry oneentry two");
}

TEST(FaultPlan, FailsTheCallItNamesAndNoOther) {
  // Losing write 2 leaves out only "entry two", and the record still arrives. Losing write 3
  // leaves member.dat created but empty. A failed sync or read takes no bytes from either file.
  const struct {
    const char* plan;
    const char* bun4;
    const char* member;
  } cases[] = {
      {"fail-write:2:ENOSPC", "entry one", "record"},
      {"fail-write:3:EIO", "entry oneentry two", ""},
      {"fail-sync:2:EIO", "entry oneentry two", "record"},
      {"fail-read:1:EIO", "entry oneentry two", "record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    Planned planned(c.plan);
    Transaction();
    EXPECT_EQ(test::ReadFileBytes("/shop/bun4.dat"), c.bun4);
    EXPECT_EQ(test::ReadFileBytes("/shop/member.dat"), c.member);
  }
  {
    Planned planned("fail-write:1:ENOSPC");
    OpenedFile file = OpenFile("/shop/ct.cfg", OpenMode::WriteOrCreate);
    const Status failed = WriteAt(file.file, 0, "block");
    EXPECT_EQ(failed.ToString(), "write /shop/ct.cfg: No space left on device");
    // A plan strikes once: the same call is write 2 now, and succeeds.
    EXPECT_TRUE(WriteAt(file.file, 0, "block").Ok()) << "the next write goes through";
  }
  {
    Planned planned("fail-sync:1:EIO");
    // A directory's sync uses the same count as a file's, and its message says which kind it was.
    EXPECT_EQ(SyncDirectory("/shop").ToString(), "sync directory /shop: Input/output error");
  }
}

// The plans that end the process, each in a process of its own, on the disk.
TEST(FaultPlanDeathTest, EndsTheProcessRightAfterTheCallItNames) {
  // A torn write puts down the first half, so "second" leaves "sec", while an exit after write 2
  // leaves it whole. After sync 1 only "first-" has been written. "-third" must never appear.
  const struct {
    const char* plan;
    const char* left;  // in the file afterwards
  } cases[] = {
      {"exit-after-write:2", "first-second"},
      {"tear-write:2", "first-sec"},
      {"exit-after-sync:1", "first-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    // Real files are needed here: what the child process did to files in memory would be gone when
    // it ended.
    test::TempDir dir;
    const auto file = dir.path() / "bun4.dat";
    // The block runs in a child process, so installing the plan there leaves this process alone
    // and needs no undoing. The final _Exit(0) is reached only if the plan never struck, and the
    // exit status then gives that away.
    EXPECT_EXIT(
        {
          FaultInjectingFileSystem faults(TheFileSystem(), ParseFaultPlan(c.plan));
          InstallFileSystem(faults);
          OpenedFile log = OpenFile(file, OpenMode::AppendOrCreate);
          Append(log.file, "first-");
          SyncData(log.file);
          Append(log.file, "second");
          SyncData(log.file);
          Append(log.file, "-third");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(kFaultExitStatus), "");
    EXPECT_EQ(test::ReadFileBytes(file), c.left);
  }
}

}  // namespace
}  // namespace ct
