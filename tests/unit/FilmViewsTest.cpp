// The fixed one-page views of films: a member's items on hire (also through
// the transaction data command) and the recent rentals and returns.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FixedText.h"
#include "lists/CurrentItemsList.h"
#include "lists/RecentFilmsList.h"
#include "lists/TransactionData.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

using Row = std::array<std::string, 4>;
using Rows = std::vector<Row>;

// Dates are one text of time and date with nothing between them: "10:0002/03/1998" is 10:00 on
// 02/03/1998. The hirer goes into lastHiredBy[2], the place whose number the recent rentals test
// expects in the Member column.
FilmRecord Film(std::int32_t number, std::string_view title, std::string_view hired, std::string_view due,
                std::int32_t newestHirer) {
  FilmRecord film = test::MakeFilm(number, title);
  SetText(film.lastHireDate, hired);
  SetText(film.returnDate, due);
  film.lastHiredBy[2] = newestHirer;
  return film;
}

// Cuts blank rows from the end alone, so a blank row between two filled ones still makes a
// comparison fail. A page of nothing but blank rows gives no rows.
Rows FilledRows(const ListPage& page) {
  Rows rows(page.cells.begin(), page.cells.end());
  while (!rows.empty() && rows.back() == Row{}) rows.pop_back();
  return rows;
}

class FilmViewsTest : public ::testing::Test {
 protected:
  // The films go through a real film.dat, so a test can take the file away after loading and leave
  // the loaded index standing.
  FilmViewsTest() {
    test::WriteAndLoad(t.File("film.dat"), t.shop.films,
                       {Film(501, "JAWS", "10:0002/03/1998", "10:0004/03/1998", 7),
                        Film(502, "ALIEN", "17:4506/03/1998", "17:4507/03/1998", 8)});
  }
  // Member 7 has both films out, in places 0 and 3; member 8 has nothing open.
  MemberRecord Renter() const {
    // The gap between places 0 and 3 makes the view pass over empty places instead of stopping at
    // the first. The total of 4.5 is what the heading shows as "Charge: 4.50".
    MemberRecord member = test::MakeMember(7, "SMITH");
    member.transactionOpen = 2;
    member.transactionTotal = 4.5f;
    member.onHireFilms[0] = 501;
    member.onHireFilms[3] = 502;
    return member;
  }
  // Messages pile up in the UI, so a test that expects a second one must clear the list first. A
  // failed ASSERT here leaves this helper but not the test that called it.
  void ExpectOnlyMessage(std::string_view text, std::string_view caption) {
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, text);
    EXPECT_EQ(t.ui.messages[0].caption, caption);
  }

  test::TestShop t;
};

TEST_F(FilmViewsTest, CurrentItemsUnderTheTransactionHeadings) {
  t.shop.config.transactionNumber = 123;
  t.shop.members.current = Renter();
  // A film that is not among the member's items, so that the check of number 42 below can tell
  // whether the view disturbed the current film.
  t.shop.films.current = test::MakeFilm(42, "CURRENT");

  ShowCurrentItems(t.shop, t.ui);

  ASSERT_EQ(t.ui.pages.size(), 1u);
  EXPECT_EQ(t.ui.pages[0].title, "Current items");
  EXPECT_FALSE(t.ui.pages[0].full);
  // The Hired column keeps the time and gains a space before the date, while the Return column
  // drops the time: "10:0004/03/1998" shows as 04/03/1998.
  EXPECT_EQ(FilledRows(t.ui.pages[0]), (Rows{{"", "Transaction number: 123", "Member: 7", "Charge: 4.50"},
                                             {"Film", "Title", "Hired", "Return"},
                                             {"501", "JAWS", "10:00 02/03/1998", "04/03/1998"},
                                             {"502", "ALIEN", "17:45 06/03/1998", "07/03/1998"}}));
  // The unary plus hands EXPECT_EQ a plain value instead of a reference to the record's field.
  EXPECT_EQ(+t.shop.films.current.number, 42);
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(FilmViewsTest, CurrentItemsThatCannotBeShown) {
  MemberRecord nothingOut = Renter();
  std::memset(nothingOut.onHireFilms, 0, sizeof nothingOut.onHireFilms);
  t.shop.members.current = nothingOut;
  ShowCurrentItems(t.shop, t.ui);
  ExpectOnlyMessage("Member has no items on hire.", "Problem");

  // A film the index does not hold ends the view without a word.
  t.ui.messages.clear();
  // Number 999 comes after two films that are on file, so the view has good rows in hand when it
  // gives up; the page check at the end proves that none of them were shown.
  MemberRecord unknownFilm = Renter();
  unknownFilm.onHireFilms[5] = 999;
  t.shop.members.current = unknownFilm;
  ShowCurrentItems(t.shop, t.ui);
  EXPECT_TRUE(t.ui.messages.empty());

  t.shop.members.current = Renter();
  // The index still knows both films, so the failure comes from reading the file and not from
  // looking up the number.
  std::filesystem::remove(t.File("film.dat"));
  ShowCurrentItems(t.shop, t.ui);
  ExpectOnlyMessage("Data file: film.dat, not present.", "Fatal error");
  EXPECT_TRUE(t.ui.pages.empty());
}

TEST_F(FilmViewsTest, TransactionDataShowsTheItemsOfAMemberWithAnOpenTransaction) {
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, {Renter(), test::MakeMember(8, "JONES")});
  // In turn a member with no open transaction, a number not on file, zero, and a name. With the
  // missing answer after the loop that makes five prompts, one for each call.
  for (const char* answer : {"8", "99", "0", "SMITH"}) {
    t.ui.promptAnswers = {answer};
    TransactionData(t.shop, t.ui);
  }
  t.ui.promptAnswers = {std::nullopt};
  TransactionData(t.shop, t.ui);
  EXPECT_TRUE(t.ui.pages.empty());
  EXPECT_EQ(t.ui.prompts, std::vector<std::string>(5, "Member number:"));  // no name search

  t.ui.promptAnswers = {"7"};
  TransactionData(t.shop, t.ui);
  ASSERT_EQ(t.ui.pages.size(), 1u);
  EXPECT_EQ(t.ui.pages[0].title, "Current items");
  // Two heading rows and two films.
  EXPECT_EQ(FilledRows(t.ui.pages[0]).size(), 4u);
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(FilmViewsTest, RecentFilmsShowTheNewestTwelveThatAreStillOnFile) {
  // Three rentals since a reset, one of them of a film since deleted; the
  // sixth-newest-but-twelve position is not shown.
  t.shop.config.recentRentals[5] = 502;
  // With twelve places ending at 17, the page covers 6 to 17, so the film set in place 5 falls
  // just outside it. Newer rentals stand at higher places and are listed lower on the page.
  t.shop.config.recentRentals[15] = 501;
  t.shop.config.recentRentals[16] = 999;
  t.shop.config.recentRentals[17] = 502;

  ShowRecentRentals(t.shop, t.ui);

  ASSERT_EQ(t.ui.pages.size(), 1u);
  EXPECT_EQ(t.ui.pages[0].title, "Recent rentals");
  EXPECT_EQ(FilledRows(t.ui.pages[0]), (Rows{{"Number", "Title", "Time", "Member"},
                                             {"501", "JAWS", "10:00", "7"},
                                             {"502", "ALIEN", "17:45", "8"}}));

  // The returns are kept apart from the rentals set above and are still empty, so this view has a
  // message and no page.
  ShowRecentReturns(t.shop, t.ui);
  ExpectOnlyMessage("No items on record.", "Problem");
}

TEST_F(FilmViewsTest, TwelveRecentFilmsFillThePageWithOkOnly) {
  for (int position = 0; position < ConfigBlock::kRecentItems; ++position)
    t.shop.config.recentReturns[position] = position % 2 ? 501 : 502;
  ShowRecentReturns(t.shop, t.ui);
  ASSERT_EQ(t.ui.pages.size(), 1u);
  EXPECT_EQ(t.ui.pages[0].title, "Recent returns");
  // One heading row and twelve films, repeats included: the same two numbers fill all the places
  // and are not merged.
  EXPECT_EQ(FilledRows(t.ui.pages[0]).size(), 13u);
  EXPECT_FALSE(t.ui.pages[0].full);
}

}  // namespace
}  // namespace ct
