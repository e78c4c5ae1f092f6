#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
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

  s.t.shop.config.takingsToday += 1;  // a save that changes nothing writes nothing
  SaveConfigBlock(s.t.shop, s.t.ui);
  EXPECT_FALSE(s.t.shop.journal.HasPending());
  EXPECT_EQ(test::ReadFileBytes(s.t.File("bun4.dat")), "\r\nentry\r\n");
  s.t.shop.members.current = MemberRecord{};
  ASSERT_EQ(FindMember(s.t.shop, s.t.ui, 1, false), 1);
  EXPECT_EQ(s.t.shop.members.current.owed, 4.0f);
}

// The follow-ups of a unit and of the units joined to it run in the order
// given, once the files hold the change (or the journal does); after a
// refused commit or a drop none runs, and a joined unit's commit runs none.
TEST(ChangeUnit, FollowUpsRunOnlyOnceTheChangeStands) {
  enum class End { Committed, Journaled, Refused, Dropped };
  for (const End end : {End::Committed, End::Journaled, End::Refused, End::Dropped}) {
    SCOPED_TRACE(static_cast<int>(end));
    UnitShop s;
    const auto before = s.Files();
    std::vector<std::string> ran;
    {
      ChangeUnit unit(s.t.shop, s.t.ui);
      unit.AfterCommit([&] { ran.push_back(s.Files() != before ? "outer, on disk" : "outer"); });
      {
        ChangeUnit inner(s.t.shop, s.t.ui);
        s.t.shop.config.takingsToday += 1;
        SaveConfigBlock(s.t.shop, s.t.ui);
        inner.AfterCommit([&] { ran.push_back("inner"); });
        EXPECT_TRUE(inner.Commit());
      }
      EXPECT_TRUE(ran.empty());
      std::optional<test::DiskFault> fault;
      if (end == End::Journaled) fault.emplace(2, EIO);  // the journal is taken, ct.cfg refused
      if (end == End::Refused) fault.emplace(1, ENOSPC);
      if (end != End::Dropped) {
        EXPECT_EQ(unit.Commit(), end != End::Refused);
      }
      fault.reset();
      // Given after the commit, a follow-up runs at once if the change stands.
      unit.AfterCommit([&] { ran.push_back("late"); });
    }
    switch (end) {
      case End::Committed: EXPECT_EQ(ran, (std::vector<std::string>{"outer, on disk", "inner", "late"})); break;
      case End::Journaled: EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner", "late"})); break;
      case End::Refused:
      case End::Dropped: EXPECT_TRUE(ran.empty()); break;
    }
  }
}

// A refused commit, and a drop after a change was collected, put the current
// member, film, stock line and reservation day back as they were when the
// unit opened, so the next command sees what the files hold. A drop with
// nothing collected (a Cancel) and a change that stands keep them as the
// command left them.
TEST(ChangeUnit, TheCurrentRecordsGoBackWithARefusedOrAbandonedChange) {
  struct Case {
    const char* name;
    bool write, commit;
    long faultAt;
    int error;
    bool putBack;
  };
  const Case cases[] = {
      {"refused", true, true, 1, ENOSPC, true},
      {"dropped after a write", true, false, 0, 0, true},
      {"dropped with nothing collected", false, false, 0, 0, false},
      {"journaled, member.dat refused", true, true, 2, EIO, false},
      {"committed", true, true, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitShop s;
    Shop& shop = s.t.shop;
    ASSERT_EQ(FindMember(shop, s.t.ui, 2, false), 2);
    shop.films.current = test::MakeFilm(5, "ALIEN");
    shop.films.currentSlot = 4;
    shop.stock.current = test::MakeStockLine(7, "TOFFEE");
    shop.reservation.count = 3;
    {
      ChangeUnit unit(shop, s.t.ui);
      FindMember(shop, s.t.ui, 1, false);
      shop.members.current.owed = 9;
      shop.films.current.onHireTo = 1;
      shop.films.currentSlot = 0;
      shop.stock.current.quantity = 12;
      shop.reservation.count = 4;
      if (c.write) WriteMember(shop, s.t.ui);
      std::optional<test::DiskFault> fault;
      if (c.faultAt) fault.emplace(c.faultAt, c.error);
      if (c.commit) unit.Commit();
    }
    // The member's number, balance and slot, the film's hirer and slot, the
    // line's quantity, the day's count.
    using Seen = std::tuple<std::int32_t, float, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    const Seen seen{shop.members.current.number, shop.members.current.owed, shop.members.currentSlot,
                    shop.films.current.onHireTo, shop.films.currentSlot, shop.stock.current.quantity,
                    shop.reservation.count};
    const Seen atOpen{2, 0.0f, 1, 0, 4, 0, 3};
    const Seen asChanged{1, 9.0f, 0, 1, 0, 12, 4};
    EXPECT_EQ(seen, c.putBack ? atOpen : asChanged);
  }
}

}  // namespace
}  // namespace ct
