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

TEST(Journal, ACommitChangesEveryFileWithOneSyncAndAStartReplaysItOnce) {
  Files f;
  WriteUnit first = f.Unit();
  EXPECT_EQ(f.journal.Commit(first).phase, CommitPhase::Done);  // the journal made, its header synced
  const long before = SyncsAsked();
  WriteUnit unit = f.Unit();
  EXPECT_EQ(f.journal.Commit(unit).phase, CommitPhase::Done);
  EXPECT_EQ(SyncsAsked() - before, 1) << "the record's sync alone";
  EXPECT_EQ(f.Read("member.dat"), std::string(838, 'a') + std::string(838, 'M') + std::string(838, 'a'));
  EXPECT_EQ(f.Read("ct.cfg"), std::string(100, 'C'));
  EXPECT_EQ(f.Read("bun4.dat"), "start\r\none\r\ntwo\r\none\r\ntwo");
  EXPECT_EQ(f.Read(kJournalFile).size(), kJournalSize) << "written once, its size fixed";

  // Replaying both records over the files that hold them changes nothing; the
  // checkpoint after it leaves nothing for the next start.
  const std::vector<std::string> after = f.All();
  Journal restarted(f.dir.path());
  EXPECT_EQ(restarted.Recover().outcome, RecoveryOutcome::Applied);
  EXPECT_EQ(f.All(), after);
  EXPECT_EQ(Journal(f.dir.path()).Recover().outcome, RecoveryOutcome::Nothing);
  EXPECT_EQ(f.All(), after);
}

// A power cut may lose every unsynced write of the files: the records bring
// them back, in order, and stop at the first stale one.
TEST(Journal, AStartReplaysEveryUnitSinceTheCheckpointInOrderAndNoStaleOne) {
  const auto unit = [](char fill, std::int64_t slot) {
    WriteUnit u;
    u.Write("member.dat", slot * 838, std::string(838, fill));
    u.Append("bun4.dat", std::string(1, fill));
    return u;
  };
  Files f;
  for (const auto& [fill, slot] : {std::pair{'P', 1}, std::pair{'Q', 1}, std::pair{'R', 2}}) {
    WriteUnit u = unit(fill, slot);
    ASSERT_EQ(f.journal.Commit(u).phase, CommitPhase::Done);
  }
  const std::vector<std::string> after = f.All();
  const std::vector<std::string> lost = Files().All();
  WriteFileBytes(f.dir.path() / "member.dat", lost[0]);
  WriteFileBytes(f.dir.path() / "bun4.dat", lost[2]);
  EXPECT_EQ(Journal(f.dir.path()).Recover().outcome, RecoveryOutcome::Applied);
  EXPECT_EQ(f.All(), after);
  EXPECT_EQ(f.Read("bun4.dat"), "startPQR");

  // After a checkpoint the first new record lies exactly over the first old
  // one; the second old one, right after it, is whole but stale.
  Files g;
  for (const auto& [fill, slot] : {std::pair{'A', 2}, std::pair{'X', 0}}) {
    WriteUnit u = unit(fill, slot);
    ASSERT_EQ(g.journal.Commit(u).phase, CommitPhase::Done);
  }
  ASSERT_TRUE(g.journal.Checkpoint());
  WriteUnit y = unit('Y', 1);
  ASSERT_EQ(g.journal.Commit(y).phase, CommitPhase::Done);
  WriteFileBytes(g.dir.path() / "member.dat", lost[0]);
  EXPECT_EQ(Journal(g.dir.path()).Recover().outcome, RecoveryOutcome::Applied);
  EXPECT_EQ(g.Read("member.dat"), std::string(838, 'a') + std::string(838, 'Y') + std::string(838, 'a'));
}

// A unit bigger than the whole journal (a file reset) is written after a
// checkpoint and grows the file, which the next checkpoint gives back.
TEST(Journal, AUnitBiggerThanTheJournalGrowsItUntilTheNextCheckpoint) {
  Files f;
  WriteUnit small = f.Unit();
  ASSERT_EQ(f.journal.Commit(small).phase, CommitPhase::Done);
  WriteUnit big;
  big.Replace("member.dat", std::string(kJournalSize + 838, 'R'));
  ASSERT_EQ(f.journal.Commit(big).phase, CommitPhase::Done);
  EXPECT_GT(f.Read(kJournalFile).size(), kJournalSize);
  const std::vector<std::string> after = f.All();
  WriteFileBytes(f.dir.path() / "member.dat", "");
  EXPECT_EQ(Journal(f.dir.path()).Recover().outcome, RecoveryOutcome::Applied);
  EXPECT_EQ(f.All(), after);
  EXPECT_EQ(f.Read(kJournalFile).size(), kJournalSize);
}

// Records past the checkpoint size start the journal afresh: the files
// are synced then, and only then.
TEST(Journal, RecordsPastTheCheckpointSizeStartTheJournalAfresh) {
  Files f;
  const std::string bytes(kJournalCheckpointSize / 8, 'M');
  long checkpoints = 0;
  for (int i = 0; i < 20; ++i) {
    WriteUnit unit;
    unit.Replace("ct.cfg", bytes);
    const long before = SyncsAsked();
    ASSERT_EQ(f.journal.Commit(unit).phase, CommitPhase::Done);
    if (i > 0 && SyncsAsked() - before > 1) ++checkpoints;
  }
  EXPECT_EQ(checkpoints, 2);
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
  WriteFileBytes(g.dir.path() / kJournalFile, journal.substr(0, journal.size() - 3));
  EXPECT_EQ(g.journal.Recover().outcome, RecoveryOutcome::Discarded);
  EXPECT_EQ(g.All(), untouched);
  EXPECT_EQ(g.Read(kJournalFile).size(), kJournalSize) << "made ours";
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
