// The member-side lists of the list window: their questions, selections and
// cells, the paging by "More", and their messages.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "members/DuplicateChecks.h"
#include "shell/Dispatch.h"
#include "support/RecordFixtures.h"
#include "shop/CarefulEntry.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using Row = std::array<std::string, 4>;
using Rows = std::vector<Row>;

// Title MR and initial J are fixed, so the name cell of a plain list always reads "MR J" and the
// tests need only vary number, surname and road. Balance, category and items on hire stay as
// MakeMember leaves them until a test sets them.
MemberRecord Member(std::int32_t number, std::string_view surname, std::string_view road = "") {
  MemberRecord member = test::MakeMember(number, surname);
  SetText(member.title, "MR");
  SetText(member.initial, "J");
  SetText(member.road, road);
  return member;
}

// The numbers run from 1 without gaps, so the first cell of a row shows which member landed there
// and Numbers() can state what a page should hold.
std::vector<MemberRecord> NumberedMembers(int count) {
  std::vector<MemberRecord> members;
  for (int n = 1; n <= count; ++n) members.push_back(Member(n, Format("MEMBER%d", n)));
  return members;
}

// A member with items out: each (film, hired, due) in the next free place.
struct Hire {
  std::int32_t film;
  // Time and date stand together without a blank: "10:0002/03/1998" is 10:00 on 02/03/1998. These
  // are views, so the text behind them must outlive the Hire; the tests pass literals.
  std::string_view out, due;
};
// Works on its own copy and fills the places from 0 upwards, so a second call on the same member
// overwrites the first hires. The caller must not pass more hires than the record has places. The
// member counts as having items out even when the list of hires is empty.
MemberRecord WithHires(MemberRecord member, const std::vector<Hire>& hires) {
  member.transactionOpen = 2;
  int place = 0;
  for (const Hire& hire : hires) {
    member.onHireFilms[place] = hire.film;
    SetText(member.onHireOut[place], hire.out);
    SetText(member.onHireDue[place], hire.due);
    ++place;
  }
  return member;
}

// The rows of a page up to its last row that is not wholly empty.
Rows FilledRows(const ListPage& page) {
  // Works on a copy and drops only the empty rows at the end. The blank row that opens a block of
  // the overdue list therefore stays and is compared.
  Rows rows(page.cells.begin(), page.cells.end());
  while (!rows.empty() && rows.back() == Row{}) rows.pop_back();
  return rows;
}

std::vector<std::string> FirstCells(const ListPage& page) {
  std::vector<std::string> cells;
  for (const Row& row : FilledRows(page)) cells.push_back(row[0]);
  return cells;
}

// Both ends are included, and a start beyond the end gives an empty list.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// Removes a file whenever a page is shown, as if it went while the operator read it.
class VanishingFileUi : public test::RecordingUi {
 public:
  explicit VanishingFileUi(std::filesystem::path file) : file_(std::move(file)) {}
  // The file goes after the page has been built but before the reply is handed back, so a reply of
  // More meets a missing file. On the next page the file is already gone, which remove() reports
  // by its result and not as an error.
  ListReply ShowListPage(const ListPage& page) override {
    std::filesystem::remove(file_);
    return RecordingUi::ShowListPage(page);
  }

 private:
  std::filesystem::path file_;
};

// Runs the lists against a shop of its own for each test. Members() puts the records in place,
// Show() or Check() queues the operator's replies and runs a list, and the test then reads the
// pages and messages that t.ui collected. Those collections grow from run to run, so a test that
// runs several lists clears them in between or counts the total.
class MemberListsTest : public ::testing::Test {
 protected:
  void Members(const std::vector<MemberRecord>& records) {
    test::WriteAndLoad(t.File("member.dat"), t.shop.members, records);
  }
  void Films(const std::vector<FilmRecord>& records) { test::WriteAndLoad(t.File("film.dat"), t.shop.films, records); }
  // The list of a command, as the menu runs it.
  void Show(int command, std::vector<std::optional<std::string>> answers = {},
            std::vector<ListReply> replies = {}) {
    // Assigning replaces whatever an earlier run left unused, so old answers cannot slip into this
    // one.
    t.ui.promptAnswers.assign(answers.begin(), answers.end());
    t.ui.listReplies.assign(replies.begin(), replies.end());
    RunCommand(t.shop, t.ui, command);
  }
  // Compares against t.shop.members.current, which the test must set first, after Members() has
  // loaded the file.
  void Check(DuplicateCheck check, std::vector<ListReply> replies = {}) {
    t.ui.listReplies.assign(replies.begin(), replies.end());
    ShowDuplicateCheck(t.shop, t.ui, check);
  }
  void ExpectOnlyMessage(std::string_view text, std::string_view caption) {
    // The index below needs exactly one message. A failed ASSERT leaves only this helper, and the
    // calling test carries on.
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, text);
    EXPECT_EQ(t.ui.messages[0].caption, caption);
  }

  test::TestShop t;  // 07/03/1998 09:05, a Saturday
};

TEST_F(MemberListsTest, MoreFillsTheNextPageAndAFullLastPageLeadsToAnEmptyOne) {
  struct Case {
    int members;
    std::vector<std::string> secondPage;
  };
  // A page holds 13 rows. With 13 members the first page is full, and More opens an empty second
  // one; with 14 the second page holds one row; with 26 it is full again and leads to an empty
  // third.
  const Case cases[] = {{13, {}}, {14, {"14"}}, {26, Numbers(14, 26)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    t.ui.pages.clear();
    Members(NumberedMembers(c.members));
    // More leads on only from a full page. With 13 or 14 members the second More is given on a
    // page that is not full, so the list ends there and the Ok is not needed.
    Show(1011, {"1"}, {ListReply::More, ListReply::More, ListReply::Ok});

    const std::size_t pages = c.members == 26 ? 3 : 2;
    ASSERT_EQ(t.ui.pages.size(), pages);
    EXPECT_EQ(t.ui.pages[0].title, "Member list");
    EXPECT_TRUE(t.ui.pages[0].full);
    EXPECT_EQ(FirstCells(t.ui.pages[0]), Numbers(1, 13));
    EXPECT_EQ(FirstCells(t.ui.pages[1]), c.secondPage);
    EXPECT_EQ(t.ui.pages[1].title, "Member list");
    EXPECT_EQ(t.ui.pages[1].full, c.members == 26);
    if (pages == 3) {
      EXPECT_TRUE(FirstCells(t.ui.pages[2]).empty());
    }
    EXPECT_FALSE(t.ui.pages.back().full);
  }
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(MemberListsTest, TheStartNumberIsAskedAndOutOfRangeAnswersEndSilently) {
  // By the original rules, letters are the number 0.
  t.shop.settings.SetBool(kCarefulEntrySetting, false);
  // The gaps in the numbers matter: the list starts at 5 and goes on to 9, leaving out 2.
  Members({Member(2, "ADAMS"), Member(5, "BAKER"), Member(9, "CLARK")});
  Show(1011, {"5"});
  ASSERT_EQ(t.ui.pages.size(), 1u);
  EXPECT_EQ(FirstCells(t.ui.pages[0]), (std::vector<std::string>{"5", "9"}));
  EXPECT_EQ(t.ui.prompts, std::vector<std::string>{"List from number:"});

  // 0 and -3 lie below the range, 2000000001 lies above it, and ABC reads as 0. 10 is past the
  // last member, 9, and is just as silent. The page count stays at 1 because the page from the
  // first run is still in the collection.
  for (const char* answer : {"0", "-3", "2000000001", "ABC", "10"}) Show(1011, {answer});
  Show(1011, {std::nullopt});
  EXPECT_EQ(t.ui.pages.size(), 1u);
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(MemberListsTest, SelectionsAndCellsOfTheListsByNumber) {
  MemberRecord owes = Member(1, "SMITH", "1 HIGH STREET");
  owes.owed = 2.5f;
  MemberRecord credit = Member(2, "JONES", "2 LOW ROAD");
  // A negative balance is non-zero too, so 1013 must list this member, sign included.
  credit.owed = -1.25f;
  credit.category = 3;
  MemberRecord minusZero = Member(3, "BROWN");
  // Negative zero compares equal to zero, so this member must stay out of 1013. A test of the sign
  // or of the raw bits would let it in.
  minusZero.owed = -0.0f;
  minusZero.transactionOpen = 2;
  Members({owes, credit, minusZero, Member(4, "WHITE")});

  struct Case {
    int command;
    std::string title;
    Rows rows;
  };
  // All four lists see the same members and differ in whom they select. 1013 and 1014 also put the
  // value they select by before the surname: the balance with two decimals, or the category.
  const Case cases[] = {
      {1011, "Member list",
       {{"1", "SMITH", "MR J", "1 HIGH STREET"},
        {"2", "JONES", "MR J", "2 LOW ROAD"},
        {"3", "BROWN", "MR J", ""},
        {"4", "WHITE", "MR J", ""}}},
      {1013, "Members with non zero credit",
       {{"1", "2.50, SMITH", "MR J", "1 HIGH STREET"}, {"2", "-1.25, JONES", "MR J", "2 LOW ROAD"}}},
      {1014, "Member list not category 1", {{"2", "3, JONES", "MR J", "2 LOW ROAD"}}},
      {1015, "Member list active", {{"3", "BROWN", "MR J", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    t.ui.pages.clear();
    Show(c.command, {"1"});
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].title, c.title);
    EXPECT_EQ(FilledRows(t.ui.pages[0]), c.rows);
    EXPECT_FALSE(t.ui.pages[0].full);
  }
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(MemberListsTest, NoSelectedMemberAndAMissingFileShowTheirMessages) {
  Members({Member(1, "SMITH")});
  Show(1015, {"1"});
  ExpectOnlyMessage("No items on record.", "Problem");

  // The helper expects exactly one message in all, so the first one has to go before the second
  // run.
  t.ui.messages.clear();
  // The records were loaded before, yet the list must still report the file as missing: having
  // them loaded is not enough to show a page.
  std::filesystem::remove(t.File("member.dat"));
  Show(1011, {"1"});
  ExpectOnlyMessage("Data file: member.dat, not present.", "Fatal error");
  EXPECT_TRUE(t.ui.pages.empty());
}

TEST_F(MemberListsTest, MoreWithTheFileGoneLeavesThePageAsItWas) {
  // One member more than a page holds, so the first page is full and More has to go back to the
  // file.
  Members(NumberedMembers(14));
  VanishingFileUi ui(t.File("member.dat"));
  ui.promptAnswers = {"1"};
  ui.listReplies = {ListReply::More, ListReply::Ok};
  RunCommand(t.shop, ui, 1011);

  // The failed More shows the first page a second time, with the same cells and still marked full;
  // the Ok then ends the list.
  ASSERT_EQ(ui.pages.size(), 2u);
  EXPECT_EQ(ui.pages[1].cells, ui.pages[0].cells);
  EXPECT_TRUE(ui.pages[1].full);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: member.dat, not present.");
  EXPECT_EQ(ui.messages[0].caption, "Fatal error");
}

TEST_F(MemberListsTest, OverdueBlocksThatDoNotFitOpenTheNextPage) {
  SetText(t.shop.config.returnDeadline, "18:10");
  const Hire late{501, "10:0002/03/1998", "10:0004/03/1998"};    // 3 days late at 09:05 on 07/03
  const Hire notYet{502, "09:0006/03/1998", "09:0008/03/1998"};  // due tomorrow
  // Items are numbered from 600. Even ones were due on 06/03 and are 1 day late on 07/03; odd ones
  // were due on 05/03 and are 2 days late.
  auto owing = [](std::int32_t number, std::string_view surname, int items) {
    std::vector<Hire> hires;
    for (int i = 0; i < items; ++i)
      hires.push_back({600 + i, "11:3001/03/1998", i % 2 ? "11:3005/03/1998" : "11:3006/03/1998"});
    MemberRecord member = WithHires(Member(number, surname), hires);
    SetText(member.telephone, "01234 5678");
    return member;
  };
  MemberRecord settled = WithHires(Member(2, "NOTDUE"), {notYet});
  // The item is late, but with no open transaction the member must not appear.
  MemberRecord closed = WithHires(Member(3, "CLOSED"), {late});
  closed.transactionOpen = 0;
  // ADAMS is made with no items only to get the telephone number; WithHires then fills the places
  // from 0, the item not yet due before the late one.
  Members({WithHires(owing(1, "ADAMS", 0), {notYet, late}), settled, closed, owing(4, "BAKER", 9),
           owing(5, "CLARK", 1)});

  Show(1095, {}, {ListReply::More, ListReply::More, ListReply::Ok});

  EXPECT_TRUE(t.ui.prompts.empty());
  ASSERT_EQ(t.ui.pages.size(), 3u);
  EXPECT_EQ(t.ui.pages[0].title, "Member overdue list");
  // ADAMS: the place of the item not yet due is passed over. BAKER needs 11
  // rows where 10 are left, so the page ends early yet counts as full.
  EXPECT_EQ(FilledRows(t.ui.pages[0]), (Rows{{"", "", "", ""},
                                             {"1", "ADAMS", "MR J", "T. 01234 5678"},
                                             {"", "501 at 10:00", "on 02/03/1998", "3 days"}}));
  EXPECT_TRUE(t.ui.pages[0].full);

  // A block is a blank row, the member's row and one row for each late item: 2 + 9 = 11 for BAKER.
  // Item 600 + i stands in row i + 2, so row 10 holds 608, an even one and 1 day late.
  const Rows baker = FilledRows(t.ui.pages[1]);
  ASSERT_EQ(baker.size(), 11u);
  EXPECT_EQ(baker[0], (Row{"", "", "", ""}));
  EXPECT_EQ(baker[1], (Row{"4", "BAKER", "MR J", "T. 01234 5678"}));
  EXPECT_EQ(baker[2], (Row{"", "600 at 11:30", "on 01/03/1998", "1 days"}));
  EXPECT_EQ(baker[3], (Row{"", "601 at 11:30", "on 01/03/1998", "2 days"}));
  EXPECT_EQ(baker[10], (Row{"", "608 at 11:30", "on 01/03/1998", "1 days"}));
  EXPECT_TRUE(t.ui.pages[1].full);  // CLARK's three rows do not fit the two left

  EXPECT_EQ(FilledRows(t.ui.pages[2]), (Rows{{"", "", "", ""},
                                             {"5", "CLARK", "MR J", "T. 01234 5678"},
                                             {"", "600 at 11:30", "on 01/03/1998", "1 days"}}));
  EXPECT_FALSE(t.ui.pages[2].full);
}

TEST_F(MemberListsTest, AnOverdueListWithoutOverdueItemsHasNothingToShow) {
  SetText(t.shop.config.returnDeadline, "18:10");
  // The only item is due on 08/03, a day after the shop's clock, so a member with items out still
  // gives an empty list and its message.
  Members({WithHires(Member(1, "NOTDUE"), {{502, "09:0006/03/1998", "09:0008/03/1998"}})});
  Show(1095);
  ExpectOnlyMessage("No items on record.", "Problem");
  EXPECT_TRUE(t.ui.pages.empty());
}

TEST_F(MemberListsTest, DuplicateChecksCompareWithTheNewMemberAndLeaveItCurrent) {
  MemberRecord smith = Member(3, "SMITH", "3 LOW ROAD");
  smith.owed = 1.5f;
  // The surname must match whole: neither the longer SMITHSON nor the shorter SM counts. A road
  // also matches when it goes on after the new member's, as "12 HIGH STREET WEST" does, while "12
  // HIGH ROAD" and "1 HIGH STREET" do not.
  Members({Member(1, "JONES", "12 HIGH STREET WEST"), Member(2, "SMITHSON", "12 HIGH STREET"), smith,
           Member(4, "SMYTH", "12 HIGH ROAD"), Member(5, "SM", "1 HIGH STREET")});
  MemberRecord newMember = Member(6, "SMITH", "12 HIGH STREET");
  // A different initial from the SMITH on file shows that the name check goes by surname alone.
  SetText(newMember.initial, "K");
  t.shop.members.current = newMember;

  Check(DuplicateCheck::SameSurname);
  Check(DuplicateCheck::SameRoad);

  ASSERT_EQ(t.ui.pages.size(), 2u);
  EXPECT_EQ(t.ui.pages[0].title, "New member search: name");
  EXPECT_EQ(FilledRows(t.ui.pages[0]), (Rows{{"3", "SMITH J", "3 LOW ROAD", "1.50"}}));
  EXPECT_EQ(t.ui.pages[1].title, "New member search: address");
  EXPECT_EQ(FilledRows(t.ui.pages[1]), (Rows{{"1", "JONES J", "12 HIGH STREET WEST", "0.00"},
                                             {"2", "SMITHSON J", "12 HIGH STREET", "0.00"}}));
  // The new member exists only in current and not in the file, so a check that left another record
  // there would lose what was entered. The whole record is compared.
  EXPECT_EQ(std::memcmp(&t.shop.members.current, &newMember, sizeof newMember), 0);

  // Without a match neither check says anything.
  t.ui.pages.clear();
  SetText(t.shop.members.current.surname, "TAYLOR");
  SetText(t.shop.members.current.road, "99 NOWHERE");
  Check(DuplicateCheck::SameSurname);
  Check(DuplicateCheck::SameRoad);
  EXPECT_TRUE(t.ui.pages.empty());
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(MemberListsTest, AnEmptyRoadMatchesEveryLiveMemberPageByPage) {
  std::vector<MemberRecord> members = NumberedMembers(15);
  // Index 4 is member 5. The deleted record takes no row, so the first page runs 1 to 4 and 6 to
  // 14, which is 13 rows, and 15 falls to the second.
  MarkDeleted(members[4]);
  Members(members);
  SetText(t.shop.members.current.surname, "NEW");

  Check(DuplicateCheck::SameRoad, {ListReply::More});

  ASSERT_EQ(t.ui.pages.size(), 2u);
  std::vector<std::string> first = Numbers(1, 4);
  for (const std::string& n : Numbers(6, 14)) first.push_back(n);
  EXPECT_EQ(FirstCells(t.ui.pages[0]), first);
  EXPECT_EQ(FirstCells(t.ui.pages[1]), (std::vector<std::string>{"15"}));
}

TEST_F(MemberListsTest, TheAlphabeticalListBuildsM2AndPagesThroughIt) {
  std::vector<MemberRecord> members;
  // The letters fall as the numbers rise, from YORTON for 1 to LORTON for 14, so a list left in
  // number order would fail. SMITH, number 15, belongs between RORTON (8) and SORTON (7).
  for (int n = 1; n <= 14; ++n) members.push_back(Member(n, std::string(1, static_cast<char>('Z' - n)) + "ORTON"));
  members.push_back(Member(15, "SMITH", "15 HIGH STREET"));
  Members(members);

  // Both letters of the range are included. Eight members fit on one page, so More opens no second
  // one.
  Show(1012, {"S", "Z"}, {ListReply::More});
  ASSERT_EQ(t.ui.pages.size(), 1u);
  EXPECT_EQ(t.ui.pages[0].title, "Alphabetical member list");
  EXPECT_EQ(FilledRows(t.ui.pages[0]),
            (Rows{{"15", "SMITH", "MR J", "15 HIGH STREET"}, {"7", "SORTON", "MR J", ""}, {"6", "TORTON", "MR J", ""},
                  {"5", "UORTON", "MR J", ""}, {"4", "VORTON", "MR J", ""}, {"3", "WORTON", "MR J", ""},
                  {"2", "XORTON", "MR J", ""}, {"1", "YORTON", "MR J", ""}}));

  t.ui.pages.clear();
  Show(1012, {"A", "Z"}, {ListReply::More, ListReply::Ok});
  ASSERT_EQ(t.ui.pages.size(), 2u);
  EXPECT_EQ(FirstCells(t.ui.pages[0]),
            (std::vector<std::string>{"14", "13", "12", "11", "10", "9", "8", "15", "7", "6", "5", "4", "3"}));
  EXPECT_EQ(FirstCells(t.ui.pages[1]), (std::vector<std::string>{"2", "1"}));

  // A range refused: no list, no message.
  t.ui.pages.clear();
  Show(1012, {"D", "B"});
  EXPECT_TRUE(t.ui.pages.empty());
  // C to C is a valid range that no surname falls in, so it gives a message where the reversed D
  // to B gives none. The count of one message also proves that D to B was silent.
  Show(1012, {"C", "C"});
  ExpectOnlyMessage("No items on record.", "Problem");
}

TEST_F(MemberListsTest, TheAlphabeticalListWithM2GoneAtMoreKeepsItsPage) {
  Members(NumberedMembers(14));
  // The file taken away here is m2.dat, which the command itself builds. The message names that
  // file, so More reads the sorted list from it while member.dat is still in place.
  VanishingFileUi ui(t.File("m2.dat"));
  ui.promptAnswers = {"A", "Z"};
  ui.listReplies = {ListReply::More, ListReply::Cancel};
  RunCommand(t.shop, ui, 1012);

  ASSERT_EQ(ui.pages.size(), 2u);
  EXPECT_EQ(ui.pages[1].cells, ui.pages[0].cells);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: m2.dat, not present.");
  EXPECT_EQ(ui.messages[0].caption, "Fatal error");
}

}  // namespace
}  // namespace ct
