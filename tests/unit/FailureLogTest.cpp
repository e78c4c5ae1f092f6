#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/FaultInjection.h"
#include "data/RecordStore.h"
#include "shop/FailureLog.h"
#include "support/Faults.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using test::ReadFileBytes;

struct LoggingShop {
  test::MemoryShop t;
  LoggingShop() {
    test::WriteAndLoad(t.File("member.dat"), t.shop.members, {test::MakeMember(1, "SMITH")});
    FindMember(t.shop, t.ui, 1, false);
    t.shop.members.current.owed = 3;
  }
  std::string Log() const { return ReadFileBytes(t.File(kFailureLogFile)); }
};

// A full disk: the clerk sees the write's usual message, and the cause goes
// to the diagnostics file as one line.
TEST(FailureLog, AFullDiskShowsTheUsualMessageAndRecordsItsCause) {
  LoggingShop s;
  const std::string before = ReadFileBytes(s.t.File("member.dat"));
  {
    test::DiskFault full(1, ENOSPC);  // the journal's write
    EXPECT_FALSE(WriteMember(s.t.shop, s.t.ui));
  }
  ASSERT_EQ(s.t.ui.messages.size(), 1u);
  EXPECT_EQ(s.t.ui.messages[0].text, "Member.dat");
  EXPECT_EQ(s.t.ui.messages[0].caption, "Problem");
  EXPECT_EQ(s.Log(), "1998-03-07 09:05:00 write /shop/ct.jnl: No space left on device\n");
  EXPECT_EQ(ReadFileBytes(s.t.File("member.dat")), before);
}

// The line is written beneath the fault plan: it neither meets the fault nor
// takes a write from the count, so the unit after it fails where the plan says.
TEST(FailureLog, RecordingAFailureLeavesTheFaultPlanAlone) {
  LoggingShop s;
  test::DiskFault refused(1, EIO);
  RecordFailure(s.t.shop, Status::PosixError(FileOp::Read, s.t.File("film.dat"), EIO));
  EXPECT_EQ(s.Log(), "1998-03-07 09:05:00 read /shop/film.dat: Input/output error\n");
  EXPECT_FALSE(WriteMember(s.t.shop, s.t.ui)) << "the first write is still the one that fails";
}

TEST(FailureLog, KeepsTheNewestLinesWithinTheCap) {
  LoggingShop s;
  const Status full = Status::PosixError(FileOp::Write, s.t.File("member.dat"), ENOSPC);
  const std::string line = FailureLine(s.t.clock.Now(), full) + "\n";
  const std::size_t fit = static_cast<std::size_t>(kFailureLogCap) / line.size();
  for (std::size_t i = 0; i < fit; ++i) RecordFailure(s.t.shop, full);
  EXPECT_EQ(s.Log().size(), fit * line.size());
  EXPECT_FALSE(s.t.files.Exists(s.t.File(kOldFailureLogFile)));

  // The line that would go past the cap starts a new file; the full one is kept beside it.
  s.t.clock.Set(MakeReading(8, 3, 1998, 10, 15, 30));
  const Status gone = Status::PosixError(FileOp::Open, s.t.File("film.dat"), ENOENT);
  RecordFailure(s.t.shop, gone);
  EXPECT_EQ(s.Log(), "1998-03-08 10:15:30 open /shop/film.dat: No such file or directory\n");
  const std::string older = ReadFileBytes(s.t.File(kOldFailureLogFile));
  EXPECT_EQ(older.size(), fit * line.size());
  EXPECT_EQ(older.substr(0, line.size()), line);

  RecordFailure(s.t.shop, Status::Done());
  EXPECT_EQ(s.Log(), "1998-03-08 10:15:30 open /shop/film.dat: No such file or directory\n")
      << "a status that is done adds nothing";
}

// The diagnostics file cannot be written (a directory stands in its place):
// the failure is passed over and nothing else changes.
TEST(FailureLog, ADiagnosticsFileThatCannotBeWrittenIsPassedOver) {
  LoggingShop s;
  s.t.files.AddDirectory(s.t.File(kFailureLogFile));
  const std::string before = ReadFileBytes(s.t.File("member.dat"));
  RecordFailure(s.t.shop, Status::PosixError(FileOp::Write, s.t.File("member.dat"), ENOSPC));
  EXPECT_TRUE(s.t.ui.messages.empty());
  EXPECT_EQ(ReadFileBytes(s.t.File("member.dat")), before);
  EXPECT_TRUE(WriteMember(s.t.shop, s.t.ui));
}

}  // namespace
}  // namespace ct
