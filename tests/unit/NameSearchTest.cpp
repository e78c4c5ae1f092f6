// The surname search: which records a search text finds, in file order, with
// "?" standing for one character; deleted records are never offered, and only
// the slots whose keys match are read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/NameMatch.h"
#include "records/RecordIo.h"
#include "data/RecordStore.h"
#include "support/RecordFixtures.h"
#include "support/RecordKindsUnderTest.h"
#include "support/RecordWrites.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Slots are positions in the list SetUp writes, so the slot numbers the tests expect are read
// straight off it. Slots 4 and 8 hold deleted records made in two ways, one by MarkDeleted and one
// by the number -1 with its name whole, and neither may turn up in a result.
class NameSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteAndLoad(path, file,
                       {
                           test::MakeMember(10, "SMITH"),     // slot 0
                           test::MakeMember(11, "JONES"),     // 1
                           test::MakeMember(12, "SMYTH"),     // 2
                           test::MakeMember(13, "SMITHSON"),  // 3
                           Deleted(test::MakeMember(14, "SMART")),
                           test::MakeMember(15, "SMIT"),      // 5
                           test::MakeMember(16, "BROWN"),     // 6
                           test::MakeMember(17, "SMITH"),     // 7
                           test::MakeMember(-1, "SMITHERS"),  // 8: deleted, its name left whole
                           test::MakeMember(19, "O'NEILL"),   // 9
                       });
    // Matches reach the tests through this pointer: the search shows each record to the stepping
    // dialogs, which note its slot. It has to be set before any search by text.
    file.dialogs = &dialogs;
  }

  static MemberRecord Deleted(MemberRecord record) {
    MarkDeleted(record);
    return record;
  }

  // Every match offered, "Next" pressed until the search ends.
  std::vector<std::int32_t> SlotsFound(const std::string& text) {
    // Both lists are emptied first because one test calls this many times; left-over messages
    // would break the count of one below.
    dialogs.slots.clear();
    t.ui.messages.clear();
    const std::int32_t result = FindMember(t.shop, t.ui, 0, false, text);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(t.ui.messages.size(), 1u);
    // A failed EXPECT does not end the function, so back() has to be kept from an empty list.
    if (!t.ui.messages.empty()) {
      EXPECT_EQ(t.ui.messages.back().text, "No match found");
    }
    return dialogs.slots;
  }

  test::TestShop t;
  // The order of these members matters: file refers into t, path is made by t, and dialogs is
  // built on file, so t must come first.
  RecordFile<MemberRecord>& file = t.shop.members;
  std::filesystem::path path = t.File("member.dat");
  test::SteppingDialogs<MemberRecord> dialogs{file};
};

TEST_F(NameSearchTest, FindsTheNamesTheTextIsAPrefixOfInFileOrder) {
  using Slots = std::vector<std::int32_t>;
  struct Case {
    const char* text;
    Slots slots;
  };
  const Case cases[] = {
      {"S", {0, 2, 3, 5, 7}},
      {"s", {0, 2, 3, 5, 7}},
      {"SM?TH", {0, 2, 3, 7}},
      {"S?ITH", {0, 3, 7}},  // "?" is one character: SMYTH differs in the third
      {"SMITH", {0, 3, 7}},
      {"SMIT", {0, 3, 5, 7}},
      {"SMITHS", {3}},
      {"SMITH?", {0, 3, 7}},  // the "?" matches the end of SMITH
      {"SMITH??", {0, 3, 7}},
      {"SMITHSONIAN", {}},  // longer than every name
      {"?M", {0, 2, 3, 5, 7}},
      {"??", {0, 1, 2, 3, 5, 6, 7, 9}},
      {"O'N", {9}},
      {"JONES", {1}},
      {"SMART", {}},
      {"Z", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SlotsFound(c.text), c.slots) << c.text;
}

TEST_F(NameSearchTest, NextCarriesOnAndOkTakesTheRecordShown) {
  // Counted from 0, so the third record shown is taken: slots 0 and 2 are passed with "Next" and
  // slot 3, member 13, is the answer.
  dialogs.chooseAt = 2;
  EXPECT_EQ(FindMember(t.shop, t.ui, 0, false, "SM"), 13);
  EXPECT_EQ(dialogs.slots, (std::vector<std::int32_t>{0, 2, 3}));
  EXPECT_EQ(file.current.number, 13);
  EXPECT_EQ(TextOf(file.current.surname), "SMITHSON");
  EXPECT_EQ(file.currentSlot, 3);
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(NameSearchTest, ARecordDeletedDuringTheRunIsNeverOffered) {
  // The search by number leaves member 17 and its slot 7 in file.current and file.currentSlot,
  // which the next lines use to write the record back. ASSERT stops the test before a wrong slot
  // could be overwritten.
  ASSERT_EQ(FindMember(t.shop, t.ui, 17, false), 17);
  MemberRecord record = file.current;
  MarkDeleted(record);
  ASSERT_TRUE(test::WriteRecordAt(path, file.currentSlot, record).Ok());
  // A deletion has two halves, the record in the file and the entry in index and keys; the
  // searches below run after both.
  ASSERT_TRUE(DeleteEntry(file.index, file.keys, 17, file.currentSlot));

  EXPECT_EQ(SlotsFound("SMITH"), (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(SlotsFound("??"), (std::vector<std::int32_t>{0, 1, 2, 3, 5, 6, 9}));
  EXPECT_EQ(FindMember(t.shop, t.ui, 17, false), 0);
}

TEST_F(NameSearchTest, ReadsOnlyTheSlotsWhoseKeysMatch) {
  // Slots 6 to 9 are cut off the file: reading any of them fails.
  test::WriteFileBytes(path, test::ReadFileBytes(path).substr(0, 6 * sizeof(MemberRecord)));
  // SlotsFound also expects "No match found", so the search has to run on to the end past slots 6
  // to 9 without reading them.
  EXPECT_EQ(SlotsFound("JO"), std::vector<std::int32_t>{1}) << "passes the cut slots by their keys";

  t.ui.messages.clear();
  // BROWN in slot 6 is the one key that fits "BR", so its record is wanted, the read fails, and
  // the message names the file.
  EXPECT_EQ(FindMember(t.shop, t.ui, 0, false, "BR"), 0);
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "member.dat") << "slot 6 was read";
}

TEST_F(NameSearchTest, AFailedSearchLeavesTheCurrentRecordAndSlot) {
  ASSERT_EQ(FindMember(t.shop, t.ui, 11, false), 11);
  // The keys of the SM names do match here, so their records have to be read and compared; even so
  // the current record stays member 11.
  EXPECT_EQ(SlotsFound("SMITHSONIAN"), std::vector<std::int32_t>{});
  EXPECT_EQ(file.current.number, 11);
  EXPECT_EQ(file.currentSlot, 1);
}

TEST(NameMatch, QuestionMarksStandForOneCharacterTheEndIncluded) {
  struct Case {
    const char* typed;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"SM?TH", "SMYTH", true},  {"S?ITH", "SMYTH", false}, {"S", "S", true},
      {"SMITH?", "SMITH", true}, {"SMITH?X", "SMITH", false}, {"AB", "A", false},
      {"A?C", "AB", false},      {"\xE9" "c", "\xC9" "COLE", true},
  };
  for (const Case& c : cases) {
    const std::string text = SearchTextOf(c.typed);
    const std::string name = c.name;
    // A key is the first two characters of the name, with a zero byte as the second when the name
    // has one letter.
    const SortKey key{name[0], name.size() > 1 ? name[1] : '\0'};
    // Both tests must pass, as in the search, where the key decides whether the record is read and
    // the whole name decides the match. "S?ITH" against SMYTH passes on its key S, M and fails at
    // the third letter.
    EXPECT_EQ(KeysMatch(text, key) && NameMatches(text, name), c.matches) << c.typed << " / " << c.name;
  }
}

}  // namespace
}  // namespace ct
