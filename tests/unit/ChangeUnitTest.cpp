#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "data/RecordStore.h"
#include "support/Faults.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// In memory: what a unit writes and when, not how the disk takes it.
struct UnitShop {
  test::MemoryShop t;
  UnitShop() {
    test::WriteAndLoad(t.File("member.dat"), t.shop.members,
                       {test::MakeMember(1, "SMITH"), test::MakeMember(2, "JONES")});
    t.shop.config.takingsToday = 10;
    SaveConfigBlock(t.shop, t.ui);
  }
  std::vector<std::string> Files() const {
    return {test::ReadFileBytes(t.File("member.dat")), test::ReadFileBytes(t.File("ct.cfg")),
            test::ReadFileBytes(t.File("bun4.dat"))};
  }
  // A new member, a changed one, a log entry and the takings, as one unit.
  bool Change(ChangeUnit& unit) {
    Shop& shop = t.shop;
    shop.members.current = test::MakeMember(3, "BROWN");
    if (!StoreNewRecord(shop, t.ui, shop.members)) return false;
    FindMember(shop, t.ui, 1, false);
    shop.members.current.owed = 4;
    WriteMember(shop, t.ui);
    AppendLogEntry(shop, t.ui, "\r\nentry\r\n", LogFailureMessage::FatalError);
    shop.config.takingsToday += 5;
    SaveConfigBlock(shop, t.ui);
    return unit.Commit();
  }
};

TEST(ChangeUnit, NothingReachesTheFilesBeforeTheCommitAndReadsSeeTheUnit) {
  UnitShop s;
  const auto before = s.Files();
  ChangeUnit unit(s.t.shop, s.t.ui);
  s.t.shop.members.current = test::MakeMember(1, "SMITH");
  s.t.shop.members.current.owed = 7;
  ASSERT_TRUE(WriteMember(s.t.shop, s.t.ui));
  AppendLogEntry(s.t.shop, s.t.ui, "\r\nentry\r\n", LogFailureMessage::FatalError);
  EXPECT_EQ(s.Files(), before);
  s.t.shop.members.current = MemberRecord{};
  ASSERT_EQ(FindMember(s.t.shop, s.t.ui, 1, false), 1);
  EXPECT_EQ(s.t.shop.members.current.owed, 7.0f);
  ASSERT_TRUE(unit.Commit());
  EXPECT_NE(s.Files(), before);
  EXPECT_EQ(test::ReadFileBytes(s.t.File("bun4.dat")), "\r\nentry\r\n");
}

// Dropped (an early return, a script that stops) or refused by the disk, a
// unit leaves the files, the block and the index as they were; a failure shows
// the message of its first write once.
TEST(ChangeUnit, ADroppedOrRefusedUnitChangesNothing) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "dropped");
    UnitShop s;
    const auto before = s.Files();
    const std::size_t pairs = s.t.shop.members.index.onSystemCount;
    s.t.ui.messages.clear();
    {
      ChangeUnit unit(s.t.shop, s.t.ui);
      if (refused) {
        test::DiskFault full;
        EXPECT_FALSE(s.Change(unit));
      } else {
        s.t.shop.config.takingsToday += 5;
        SaveConfigBlock(s.t.shop, s.t.ui);
      }
    }
    EXPECT_EQ(s.Files(), before);
    EXPECT_EQ(s.t.shop.config.takingsToday, 10.0f);
    EXPECT_EQ(static_cast<std::size_t>(s.t.shop.members.index.onSystemCount), pairs);
    EXPECT_FALSE(FindEntry(s.t.shop.members.index, 3).found);
    if (refused) {
      ASSERT_EQ(s.t.ui.messages.size(), 1u);
      EXPECT_EQ(s.t.ui.messages[0].text, "Not able to write to member.dat");
    } else {
      EXPECT_TRUE(s.t.ui.messages.empty());
    }
  }
}

// A unit opened inside another joins it: only the outermost writes.
TEST(ChangeUnit, AnInnerUnitJoinsTheOuterOne) {
  UnitShop s;
  const auto before = s.Files();
  ChangeUnit outer(s.t.shop, s.t.ui);
  {
    ChangeUnit inner(s.t.shop, s.t.ui);
    EXPECT_FALSE(inner.Outermost());
    s.t.shop.config.takingsToday += 1;
    SaveConfigBlock(s.t.shop, s.t.ui);
    EXPECT_TRUE(inner.Commit());
  }
  EXPECT_EQ(s.Files(), before);
  EXPECT_TRUE(outer.Commit());
  EXPECT_NE(s.Files(), before);
}

// The disk takes the journal but refuses a file: the change stands (it is in
// the journal), the write's message shows, and the next unit finishes it.
TEST(ChangeUnit, AFileThatRefusesTheChangeIsFinishedLater) {
  UnitShop s;
  s.t.ui.messages.clear();
  bool committed;
  {
    ChangeUnit unit(s.t.shop, s.t.ui);
    test::DiskFault refused(3, EIO);  // the journal, the new record, then the changed one
    committed = s.Change(unit);
  }
  EXPECT_TRUE(committed);
  ASSERT_EQ(s.t.ui.messages.size(), 1u);
  EXPECT_EQ(s.t.ui.messages[0].text, "Member.dat");
  EXPECT_TRUE(s.t.shop.journal.HasPending());
  EXPECT_TRUE(FindEntry(s.t.shop.members.index, 3).found);
  ASSERT_EQ(FindMember(s.t.shop, s.t.ui, 1, false), 1);
  EXPECT_EQ(s.t.shop.members.current.owed, 4.0f) << "a read sees the pending change";

  SaveConfigBlock(s.t.shop, s.t.ui);
  EXPECT_FALSE(s.t.shop.journal.HasPending());
  EXPECT_EQ(test::ReadFileBytes(s.t.File("bun4.dat")), "\r\nentry\r\n");
  s.t.shop.members.current = MemberRecord{};
  ASSERT_EQ(FindMember(s.t.shop, s.t.ui, 1, false), 1);
  EXPECT_EQ(s.t.shop.members.current.owed, 4.0f);
}

}  // namespace
}  // namespace ct
