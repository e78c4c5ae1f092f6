/*
 * Tests the journal that lets several files change as one unit. A unit gathers writes,
 * replacements and appends; Commit records them in the journal file, applies them and leaves the
 * journal empty. Recover applies a whole journal again and discards a torn one, so the files end
 * up all old or all new. The format tests work on encoded bytes alone, the others on a temporary
 * directory with three small files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FaultInjection.h"
#include "core/Journal.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// One operation of each kind. The append carries an offset too, the length the file had before,
// here 5.
std::vector<JournalOp> SampleOps() {
  return {{JournalOp::Kind::Write, "member.dat", 838, std::string(838, 'M')},
          {JournalOp::Kind::Replace, "ct.cfg", 0, std::string(2870, 'C')},
          {JournalOp::Kind::Append, "bun4.dat", 5, "\r\nentry\r\n"}};
}

TEST(JournalFormat, AWholeJournalReadsBackAndEveryShorterOneIsTorn) {
  const std::string bytes = EncodeJournal(SampleOps());
  const DecodedJournal whole = DecodeJournal(bytes);
  ASSERT_EQ(whole.check, JournalCheck::Whole);
  ASSERT_EQ(whole.ops.size(), 3u);
  EXPECT_EQ(whole.ops[0].offset, 838);
  EXPECT_EQ(whole.ops[2].file, "bun4.dat");
  EXPECT_EQ(whole.ops[2].bytes, "\r\nentry\r\n");

  // No bytes at all is the normal state after a commit and is told apart from a torn journal. One
  // byte is already torn.
  EXPECT_EQ(DecodeJournal("").check, JournalCheck::Empty);
  for (std::size_t cut = 1; cut < bytes.size(); ++cut)
    ASSERT_EQ(DecodeJournal(bytes.substr(0, cut)).check, JournalCheck::Torn) << cut;
  // A flipped byte anywhere, or bytes after the end, is not a whole journal.
  for (std::size_t at = 0; at < bytes.size(); at += 97) {
    std::string damaged = bytes;
    // Flips one bit in every 97th byte, which samples the whole length of the journal without
    // decoding it once per byte.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    ASSERT_EQ(DecodeJournal(damaged).check, JournalCheck::Torn) << at;
  }
  EXPECT_EQ(DecodeJournal(bytes + "x").check, JournalCheck::Torn);
}

TEST(JournalFormat, NamesThatLeaveTheDirectoryAreRefused) {
  for (const char* name : {"../ct.cfg", "/etc/passwd", "sub/file", "..", ".", ""}) {
    EXPECT_FALSE(IsJournalFileName(name)) << name;
    // Encoding accepts any name, so the refusal has to come from decoding. One bad name makes the
    // whole journal count as torn, and none of it would be applied.
    std::vector<JournalOp> ops{{JournalOp::Kind::Replace, name, 0, "x"}};
    EXPECT_EQ(DecodeJournal(EncodeJournal(ops)).check, JournalCheck::Torn) << name;
  }
  EXPECT_TRUE(IsJournalFileName("member.dat"));
}

struct Files {
  test::TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  Journal journal{dir.path()};
  Files() {
    // Three records of 838 bytes. The unit writes the middle one, so a write at a wrong offset
    // would show in a neighbour.
    WriteFileBytes(dir.path() / "member.dat", std::string(3 * 838, 'a'));
    WriteFileBytes(dir.path() / "ct.cfg", std::string(2870, 'b'));
    WriteFileBytes(dir.path() / "bun4.dat", "start");
  }
  std::string Read(const char* name) const { return ReadFileBytes(dir.path() / name); }
  std::vector<std::string> All() const { return {Read("member.dat"), Read("ct.cfg"), Read("bun4.dat")}; }
  WriteUnit Unit() const {
    WriteUnit unit;
    unit.Write("member.dat", 838, std::string(838, 'M'));
    // Shorter than the 2870 bytes already there, so a replacement that did not cut the old file
    // would leave a tail of b.
    unit.Replace("ct.cfg", std::string(100, 'C'));
    unit.Append("bun4.dat", "\r\none");
    unit.Append("bun4.dat", "\r\ntwo");
    return unit;
  }
};

TEST(Journal, ACommitChangesEveryFileAndLeavesAnEmptyJournal) {
  Files f;
  WriteUnit unit = f.Unit();
  EXPECT_EQ(f.journal.Commit(unit).phase, CommitPhase::Done);
  EXPECT_EQ(f.Read("member.dat"), std::string(838, 'a') + std::string(838, 'M') + std::string(838, 'a'));
  EXPECT_EQ(f.Read("ct.cfg"), std::string(100, 'C'));
  EXPECT_EQ(f.Read("bun4.dat"), "start\r\none\r\ntwo");
  EXPECT_EQ(f.Read(kJournalFile), "");
  EXPECT_EQ(f.journal.Recover().outcome, RecoveryOutcome::Nothing);
}

// Whichever write or sync the disk refuses, the files hold all of the unit or
// none of it once the next start has run.
TEST(Journal, AFailureAtAnyStepLeavesAllOrNothingAfterRecovery) {
  const std::vector<std::string> before = Files().All();
  std::vector<std::string> after;
  {
    Files f;
    WriteUnit unit = f.Unit();
    f.journal.Commit(unit);
    after = f.All();
  }
  for (Fault fault : {Fault::FailWrite, Fault::FailSync}) {
    for (long at = 1; at <= 12; ++at) {
      SCOPED_TRACE(testing::Message() << (fault == Fault::FailWrite ? "write " : "sync ") << at);
      Files f;
      WriteUnit unit = f.Unit();
      CommitResult result;
      {
        // Ends with this block, so that the recovery below meets a working disk. If the commit has
        // fewer steps than the chosen number, it simply succeeds and the checks still hold.
        test::DiskFault failing(at, EIO, fault);
        result = f.journal.Commit(unit);
      }
      // Without a journal no file may have been touched, and this is checked before recovery has
      // had a chance to repair anything.
      if (result.phase == CommitPhase::NotJournaled) {
        EXPECT_EQ(f.All(), before);
      }
      Journal restarted(f.dir.path());
      restarted.Recover();
      const std::vector<std::string> now = f.All();
      EXPECT_TRUE(now == before || now == after);
      // The caller's answer must be true as well: a unit reported as committed is there after the
      // restart, and one reported as failed is not.
      EXPECT_EQ(now == after, result.Committed());
    }
  }
}

TEST(Journal, AWholeJournalIsAppliedAgainAndATornOneDiscarded) {
  Files f;
  WriteUnit unit = f.Unit();
  for (JournalOp& op : unit.Ops())
    if (op.kind == JournalOp::Kind::Append) op.offset = 5;
  const std::string journal = EncodeJournal(unit.Ops());

  // Died after the journal was synced, part of the way through applying.
  WriteFileBytes(f.dir.path() / kJournalFile, journal);
  // The second entry has got only as far as its line break. Recovery writes from the recorded
  // offset and not from the present end, so the first entry is not doubled.
  WriteFileBytes(f.dir.path() / "bun4.dat", "start\r\none\r\n");
  EXPECT_EQ(f.journal.Recover().outcome, RecoveryOutcome::Applied);
  const std::vector<std::string> applied = f.All();
  EXPECT_EQ(f.Read("bun4.dat"), "start\r\none\r\ntwo");
  // Applying it once more changes nothing.
  WriteFileBytes(f.dir.path() / kJournalFile, journal);
  EXPECT_EQ(f.journal.Recover().outcome, RecoveryOutcome::Applied);
  EXPECT_EQ(f.All(), applied);

  Files g;
  const std::vector<std::string> untouched = g.All();
  // Three bytes short is like a crash while the journal was being written, before any file was
  // changed. The files stay as they are and the journal is emptied.
  WriteFileBytes(g.dir.path() / kJournalFile, journal.substr(0, journal.size() - 3));
  EXPECT_EQ(g.journal.Recover().outcome, RecoveryOutcome::Discarded);
  EXPECT_EQ(g.All(), untouched);
  EXPECT_EQ(g.Read(kJournalFile), "");
}

TEST(Journal, AnOpenUnitShowsThroughToReads) {
  Files f;
  WriteUnit unit;
  unit.Write("member.dat", 838, std::string(838, 'M'));
  f.journal.SetOpenUnit(&unit);
  std::string record(838, 'a');
  // The buffer holds what the disk would give, and Overlay replaces it with the pending bytes. It
  // returns false when the open unit has nothing for that place, as for offset 0 or another file.
  EXPECT_TRUE(f.journal.Overlay("member.dat", 838, record.data(), record.size()));
  EXPECT_EQ(record, std::string(838, 'M'));
  EXPECT_FALSE(f.journal.Overlay("member.dat", 0, record.data(), record.size()));
  EXPECT_FALSE(f.journal.Overlay("film.dat", 838, record.data(), record.size()));
  // The journal holds only a pointer to the unit, and the unit is destroyed before the journal
  // when the test ends, so it is taken back here.
  f.journal.SetOpenUnit(nullptr);
}

}  // namespace
}  // namespace ct
