// The alphabetical files m2.dat and f2.dat: their bytes entry by entry, the
// letter range, the order within a two-letter bucket, and the failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "lists/AlphaEntry.h"
#include "lists/AlphabeticalFile.h"
#include "shell/RecordFileLoad.h"
#include "support/FieldBytes.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

MemberRecord Member(std::int32_t number, std::string_view surname, std::string_view title = "MR",
                    std::string_view initial = "J", std::string_view road = "") {
  MemberRecord member = test::MakeMember(number, surname);
  SetText(member.title, title);
  SetText(member.initial, initial);
  SetText(member.road, road);
  return member;
}

MemberRecord Deleted(MemberRecord member) {
  MarkDeleted(member);
  return member;
}

// One entry put together at the file's offsets, zeros after each text.
std::string EntryBytes(std::int32_t number, std::string_view name, std::string_view third, std::string_view fourth) {
  std::string bytes(106, '\0');
  test::PutInt32(bytes, 0, number);
  test::PutChars(bytes, 4, name);
  test::PutChars(bytes, 46, third);
  test::PutChars(bytes, 76, fourth);
  return bytes;
}

// The numbers of the entries of an alphabetical file, in file order.
std::vector<std::int32_t> NumbersIn(const std::filesystem::path& file) {
  const std::string bytes = test::ReadFileBytes(file);
  EXPECT_EQ(bytes.size() % 106, 0u);
  std::vector<std::int32_t> numbers;
  for (std::size_t at = 0; at + 106 <= bytes.size(); at += 106) numbers.push_back(test::GetInt32(bytes, at));
  return numbers;
}

class AlphabeticalFileTest : public ::testing::Test {
 protected:
  void Members(const std::vector<MemberRecord>& records) {
    test::WriteAndLoad(t.File("member.dat"), t.shop.members, records);
  }
  bool Build(std::string_view start, std::string_view end) {
    t.ui.promptAnswers = {std::string(start), std::string(end)};
    return BuildAlphabeticalFile(t.shop, t.ui, AlphabeticalKind::Members);
  }

  test::TestShop t;
};

TEST_F(AlphabeticalFileTest, MemberEntriesHoldTheirFieldsInAlphabeticalOrder) {
  Members({Member(1, "SMITH", "MR", "J", "1 HIGH STREET"), Member(2, "SMITH", "MRS", "AB", "2 LOW ROAD"),
           Member(3, "SMART", "MS", "K", "3 MILL LANE"), Member(4, "BROWNE", "DR", "T", "4 PARK ROAD"),
           Deleted(Member(5, "ADAMS")), Member(6, "BROWN", "MR", "P", "6 QUAY"),
           Member(7, "3D VIDEO CLUB", "", "", "7 DOCK ROAD")});

  ASSERT_TRUE(Build("A", "Z"));

  // The name beginning with a digit comes before the letters; the deleted
  // ADAMS is left out; the equal SMITHs end in reverse slot order.
  const std::string expected = EntryBytes(7, "3D VIDEO CLUB", " ", "7 DOCK ROAD") +
                               EntryBytes(6, "BROWN", "MR P", "6 QUAY") +
                               EntryBytes(4, "BROWNE", "DR T", "4 PARK ROAD") +
                               EntryBytes(3, "SMART", "MS K", "3 MILL LANE") +
                               EntryBytes(2, "SMITH", "MRS AB", "2 LOW ROAD") +
                               EntryBytes(1, "SMITH", "MR J", "1 HIGH STREET");
  EXPECT_EQ(test::ReadFileBytes(t.File("m2.dat")), expected);
  EXPECT_EQ(t.ui.prompts, (std::vector<std::string>{"Enter the start character:", "Enter the end character:"}));
  EXPECT_EQ(t.ui.notices, (std::vector<bool>{true, false}));
  EXPECT_TRUE(t.ui.messages.empty());
}

// The window's progress bar follows the buckets and is removed at the end, also
// when the build stops early.
TEST_F(AlphabeticalFileTest, ProgressRisesAndEndsWithTheWork) {
  Members({Member(1, "SMITH"), Member(2, "ADAMS"), Member(3, "YOUNG")});
  ASSERT_TRUE(Build("A", "Z"));
  ASSERT_GE(t.ui.progress.size(), 2u);
  for (std::size_t i = 0; i + 1 < t.ui.progress.size(); ++i) {
    EXPECT_LT(t.ui.progress[i].first, t.ui.progress[i].second);
    EXPECT_LE(t.ui.progress[i].first, t.ui.progress[i + 1].first);
  }
  EXPECT_EQ(t.ui.progress.back().first, t.ui.progress.back().second);

  t.ui.progress.clear();
  std::filesystem::remove(t.File("member.dat"));
  EXPECT_FALSE(Build("A", "Z"));
  ASSERT_FALSE(t.ui.progress.empty());
  EXPECT_EQ(t.ui.progress.back().first, t.ui.progress.back().second);
}

TEST_F(AlphabeticalFileTest, EqualNamesKeepTheOrderTheExchangeSortLeaves) {
  struct Case {
    std::vector<std::string_view> slotOrder;  // numbered 1, 2, ... in slot order
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      {{"SMITH", "SMITH", "SMART"}, {3, 2, 1}},
      {{"SMITH", "SMITH", "SMART", "SMITH"}, {3, 2, 1, 4}},
      {{"SMITHSON", "SMITH", "SMYTH", "SMITH"}, {2, 4, 1, 3}},
      {{"SMALL", "SMALL"}, {1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<MemberRecord> records;
    for (std::string_view surname : c.slotOrder)
      records.push_back(Member(static_cast<std::int32_t>(records.size()) + 1, surname));
    Members(records);
    ASSERT_TRUE(Build("S", "S"));
    EXPECT_EQ(NumbersIn(t.File("m2.dat")), c.expected) << c.slotOrder.size() << " names from " << c.slotOrder[0];
  }
}

TEST_F(AlphabeticalFileTest, TheRangeChoosesTheFirstLetters) {
  Members({Member(1, "ADAMS"), Member(2, " BLANK"), Member(3, "4 SEASONS"), Member(4, "BAKER"),
           Member(5, "DAVIES"), Member(6, "EVANS"), Member(7, "@HOME"), Member(8, "ZED"),
           Member(9, "A[B")});  // a second key character above "Z" falls in no bucket
  struct Case {
    std::string_view start, end;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      {"A", "Z", {2, 3, 7, 1, 4, 5, 6, 8}},
      {"B", "D", {4, 5}},
      {"A", "A", {2, 3, 7, 1}},  // codes 32 to 65 only
      {"Z", "Z", {8}},
      {"C", "C", {}},  // nothing in the range: an empty file
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Build(c.start, c.end)) << c.start << c.end;
    EXPECT_EQ(NumbersIn(t.File("m2.dat")), c.expected) << c.start << " to " << c.end;
  }
  EXPECT_TRUE(std::filesystem::exists(t.File("m2.dat")));
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(AlphabeticalFileTest, ARefusedRangeEndsSilentlyAndKeepsTheOldFile) {
  Members({Member(1, "SMITH")});
  test::WriteFileBytes(t.File("m2.dat"), "old");
  struct Case {
    std::vector<std::optional<std::string>> answers;
  };
  const Case cases[] = {
      {{std::nullopt}},                  // start cancelled
      {{"A", std::nullopt}},             // end cancelled
      {{"1"}},                           // below "A"
      {{"["}},                           // above "Z" (91 - 32 is below "A")
      {{""}},                            // nothing typed
      {{"D", "B"}},                      // end before start
      {{"A", "["}},                      // end above "Z"
      {{"B", "1"}},
  };
  for (const Case& c : cases) {
    t.ui.promptAnswers.assign(c.answers.begin(), c.answers.end());
    EXPECT_FALSE(BuildAlphabeticalFile(t.shop, t.ui, AlphabeticalKind::Members));
    EXPECT_TRUE(t.ui.promptAnswers.empty());
  }
  EXPECT_EQ(test::ReadFileBytes(t.File("m2.dat")), "old");
  EXPECT_TRUE(t.ui.messages.empty());
  EXPECT_TRUE(t.ui.notices.empty());
}

TEST_F(AlphabeticalFileTest, FailuresShowTheirMessageAndRemoveTheNotice) {
  Members({Member(1, "SMITH")});

  // m2.dat cannot be created where a directory has its name.
  std::filesystem::create_directory(t.File("m2.dat"));
  EXPECT_FALSE(Build("A", "Z"));
  std::filesystem::remove(t.File("m2.dat"));

  // member.dat gone: the old m2.dat stays.
  test::WriteFileBytes(t.File("m2.dat"), "old");
  std::filesystem::remove(t.File("member.dat"));
  EXPECT_FALSE(Build("A", "Z"));
  EXPECT_EQ(test::ReadFileBytes(t.File("m2.dat")), "old");

  ASSERT_EQ(t.ui.messages.size(), 2u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: m2.dat.");
  EXPECT_EQ(t.ui.messages[0].caption, "Problem");
  EXPECT_EQ(t.ui.messages[1].text, "Data file: member.dat, not present.");
  EXPECT_EQ(t.ui.messages[1].caption, "Fatal error");
  EXPECT_EQ(t.ui.notices, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AlphabeticalFileTest, FilmEntriesHoldSupplierAndChargeBand) {
  FilmRecord jaws = test::MakeFilm(12, "JAWS");
  SetText(jaws.supplier, "WBV");
  jaws.chargeBand = 3;
  FilmRecord alien = test::MakeFilm(7, "ALIEN");
  SetText(alien.supplier, "FOX");
  alien.chargeBand = 10;
  test::WriteAndLoad(t.File("film.dat"), t.shop.films, {jaws, alien});
  t.ui.promptAnswers = {"A", "Z"};

  ASSERT_TRUE(BuildAlphabeticalFile(t.shop, t.ui, AlphabeticalKind::Films));
  EXPECT_EQ(test::ReadFileBytes(t.File("f2.dat")),
            EntryBytes(7, "ALIEN", "FOX", "10") + EntryBytes(12, "JAWS", "WBV", "3"));

  std::filesystem::remove(t.File("film.dat"));
  t.ui.promptAnswers = {"A", "Z"};
  EXPECT_FALSE(BuildAlphabeticalFile(t.shop, t.ui, AlphabeticalKind::Films));
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: film.dat, not present.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
}

// Slots numbered below 1 whose names were never cleared (written by another
// program, or damaged) are deleted all the same, and the start-up leaves their
// keys as the names give them.
TEST_F(AlphabeticalFileTest, SlotsNumberedBelowOneAreNeverListed) {
  MemberRecord jones = Member(1, "JONES");
  jones.number = -1;
  MemberRecord zero = Member(1, "ZERO");
  zero.number = 0;
  test::WriteRecordFile(t.File("member.dat"), std::vector<MemberRecord>{jones, Member(5, "SMITH"), zero});
  FilmRecord alien = test::MakeFilm(1, "ALIEN");
  alien.number = -1;
  FilmRecord jaws = test::MakeFilm(1, "JAWS");
  jaws.number = 0;
  test::WriteRecordFile(t.File("film.dat"), std::vector<FilmRecord>{alien, test::MakeFilm(8, "ALIENS"), jaws});
  ASSERT_TRUE(LoadMemberFile(t.shop, t.ui));
  ASSERT_TRUE(LoadFilmFile(t.shop, t.ui));

  ASSERT_TRUE(Build("A", "Z"));
  EXPECT_EQ(NumbersIn(t.File("m2.dat")), (std::vector<std::int32_t>{5}));
  t.ui.promptAnswers = {"A", "Z"};
  ASSERT_TRUE(BuildAlphabeticalFile(t.shop, t.ui, AlphabeticalKind::Films));
  EXPECT_EQ(NumbersIn(t.File("f2.dat")), (std::vector<std::int32_t>{8}));
  EXPECT_TRUE(t.ui.messages.empty());
}

}  // namespace
}  // namespace ct
