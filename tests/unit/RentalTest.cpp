// What a completed rental does to each film and to the counts, and what an
// abandoned one, or one the disk refuses, leaves in the current member.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "rental/FilmHire.h"
#include "rental/Rental.h"
#include "support/CounterUnchanged.h"
#include "support/Faults.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

ConfigBlock PricedBlock() {
  ConfigBlock config{};
  const std::int32_t prices[9] = {150, 200, 125, 100, 150, 200, 150, 200, 99};
  std::memcpy(config.bandPrices, prices, sizeof prices);
  std::memcpy(config.categoryCodes, "ADUCOMDRAEDUHORMUSSCISPOTHR", 27);
  return config;
}

MemberRecord MemberWithPlace(std::int32_t number, int place, std::int32_t film) {
  MemberRecord member = test::MakeMember(number, "SMITH");
  member.onHireFilms[place] = film;
  SetText(member.onHireOut[place], "10:0007/03/1998");
  SetText(member.onHireDue[place], "10:0009/03/1998");
  return member;
}

TEST(FilmHire, CountsTheItemUnderItsBandOrBandNine) {
  const struct {
    std::int32_t band;
    bool dayReturn;
    int countedBand;
    float revenue;
  } cases[] = {
      {2, false, 2, 2.00f},  // its own band, the band price earned
      {2, true, 9, 2.00f},   // a day return counts under band 9 but earns the film's band price
      {9, false, 9, 0.99f},
      {0, false, 9, 0.00f},  // a band without a price earns nothing
      {12, false, 9, 0.00f},
  };
  for (const auto& c : cases) {
    ConfigBlock config = PricedBlock();
    FilmRecord film = test::MakeFilm(7, "ALIEN WORLDS");
    film.chargeBand = c.band;
    film.totalRevenue = 1.00f;
    SetText(film.category, "DRA");
    RecordFilmHire(film, config, MemberWithPlace(3, 2, 7), 2, c.dayReturn);
    EXPECT_FLOAT_EQ(film.totalRevenue, 1.00f + c.revenue) << c.band;
    for (int b = 1; b < 10; ++b) {
      EXPECT_EQ(config.bandRentalsToday[b], b == c.countedBand ? 1 : 0) << c.band << " band " << b;
      EXPECT_EQ(config.bandRentalsMonth[b], b == c.countedBand ? 1 : 0) << c.band << " band " << b;
    }
    EXPECT_EQ(config.bandRentalsToday[0], 1);
    EXPECT_EQ(config.bandRentalsMonth[0], 1);
    EXPECT_EQ(config.categoryRentalsToday[2], 1);  // DRA is code 3
    EXPECT_EQ(config.rentalsToday, 1);
  }
}

TEST(FilmHire, TheFilmGoesOutWithThePlacesStampsAndTheListsMoveOn) {
  ConfigBlock config = PricedBlock();
  std::memcpy(config.categoryCodes[8], "DRA", 3);  // a second code equal to the first counts too
  for (int i = 0; i < ConfigBlock::kRecentItems; ++i) config.recentRentals[i] = 100 + i;
  FilmRecord film = test::MakeFilm(7, "ALIEN WORLDS");
  SetText(film.category, "DRA");
  film.rentalCount = 4;
  film.lastHiredBy[0] = 11;
  film.lastHiredBy[1] = 12;
  film.lastHiredBy[2] = 13;
  const MemberRecord member = MemberWithPlace(3, 5, 7);

  RecordFilmHire(film, config, member, 5, false);

  EXPECT_EQ(film.rentalCount, 5);
  EXPECT_EQ(film.onHireTo, 3);
  EXPECT_EQ(std::memcmp(film.lastHireDate, member.onHireOut[5], sizeof film.lastHireDate), 0);
  EXPECT_EQ(std::memcmp(film.returnDate, member.onHireDue[5], sizeof film.returnDate), 0);
  EXPECT_EQ(film.lastHiredBy[0], 12);
  EXPECT_EQ(film.lastHiredBy[1], 13);
  EXPECT_EQ(film.lastHiredBy[2], 3);
  EXPECT_EQ(config.recentRentals[0], 101);  // the oldest is lost
  EXPECT_EQ(config.recentRentals[16], 117);
  EXPECT_EQ(config.recentRentals[17], 7);
  EXPECT_EQ(config.categoryRentalsToday[2], 1);
  EXPECT_EQ(config.categoryRentalsToday[8], 1);
  EXPECT_EQ(config.categoryRentalsMonth[8], 1);
}

// Answers the RENTAL dialog by pressing its buttons in turn.
struct CounterUi : test::RecordingUi {
  std::deque<int> presses;
  int RunDialog(DialogModel& dialog) override {
    dialog.closedWith = 0;
    while (dialog.IsOpen() && !presses.empty()) {
      const int id = presses.front();
      presses.pop_front();
      dialog.Press(id, *this);
    }
    return dialog.closedWith;
  }
};

TEST(Rental, AnAbandonedTransactionLeavesNoItemInTheCurrentMember) {
  test::TestShop t;
  CounterUi ui;
  t.shop.config = PricedBlock();
  t.shop.config.defaultRentalDays = 1;
  MemberRecord member = MemberWithPlace(3, 0, 5);
  member.transactionOpen = 2;
  member.transactionTotal = 4.00f;
  const FilmRecord free = test::MakeFilm(1, "ALIEN WORLDS");
  FilmRecord out = test::MakeFilm(5, "DESERT SUN");
  out.onHireTo = 3;
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, {member});
  test::WriteAndLoad(t.File("film.dat"), t.shop.films, {free, out});
  const std::string memberFile = test::ReadFileBytes(t.File("member.dat"));
  const std::string filmFile = test::ReadFileBytes(t.File("film.dat"));

  ui.promptAnswers = {std::string("3"), std::string("1")};
  ui.presses = {2402, DialogModel::kCancel};
  RunRental(t.shop, ui, false);

  // The item was entered and then dropped: a later command writing the
  // current member must not store it.
  const MemberRecord& current = t.shop.members.current;
  EXPECT_EQ(current.onHireFilms[0], 5);
  EXPECT_EQ(current.onHireFilms[1], 0);
  EXPECT_FLOAT_EQ(current.transactionTotal, 4.00f);
  EXPECT_EQ(std::memcmp(&current, &member, sizeof member), 0);
  EXPECT_EQ(test::ReadFileBytes(t.File("member.dat")), memberFile);
  EXPECT_EQ(test::ReadFileBytes(t.File("film.dat")), filmFile);
  EXPECT_EQ(test::ReadFileBytes(t.File("bun4.dat")), "\r\n");
}

// The disk refuses the commit: the debt paid on the way and the film hired
// are dropped together, the shop's figures and the current member are as
// before, and nothing is reported but the failure.
TEST(Rental, ACommitTheDiskRefusesLeavesTheMemberAsOnFile) {
  test::TestShop t;
  CounterUi ui;
  t.shop.config = PricedBlock();
  t.shop.config.defaultRentalDays = 1;
  t.shop.config.takingsToday = 10.00f;
  t.shop.config.transactionNumber = 41;
  MemberRecord member = test::MakeMember(3, "SMITH");
  member.owed = 2.00f;
  member.totalHired = 2;
  SetText(member.lastUsed, "09:3005/03/1998");
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, {member});
  test::WriteAndLoad(t.File("film.dat"), t.shop.films, {test::MakeFilm(1, "ALIEN WORLDS")});
  FindMember(t.shop, ui, 3, false);
  const test::CounterState before = test::CounterStateOf(t);

  ui.promptAnswers = {std::string("3"), std::string("1")};
  ui.presses = {1, 2402, 2417};  // the debt paid, one film, Finish
  {
    test::DiskFault full;
    RunRental(t.shop, ui, false);
  }

  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Member.dat");
  test::ExpectCounterUnchanged(before, t);
}

// A copy entered in this transaction is still free on disk, but it is no
// longer there to be offered, nor to be entered a second time.
TEST(Rental, ACopyEnteredInThisTransactionIsNoAlternative) {
  struct Case {
    bool thirdCopy;
    std::string refusal, caption;
  };
  const Case cases[] = {
      {false, "Film is on loan", "Problem"},
      {true, "Alternative: 8, ALIEN", "Rental item is on loan"},
  };
  for (const Case& c : cases) {
    test::TestShop t;
    CounterUi ui;
    t.shop.config = PricedBlock();
    t.shop.config.defaultRentalDays = 1;
    FilmRecord out = test::MakeFilm(7, "ALIEN");
    out.onHireTo = 9;
    std::vector<FilmRecord> films = {test::MakeFilm(6, "ALIEN"), out};
    if (c.thirdCopy) films.push_back(test::MakeFilm(8, "ALIEN"));
    test::WriteAndLoad(t.File("member.dat"), t.shop.members, {test::MakeMember(3, "SMITH")});
    test::WriteAndLoad(t.File("film.dat"), t.shop.films, films);

    ui.promptAnswers = {std::string("3"), std::string("6"), std::string("7"), std::string("6")};
    ui.presses = {2402, 2402, 2402, DialogModel::kCancel};
    RunRental(t.shop, ui, false);

    ASSERT_EQ(ui.messages.size(), 2u) << c.thirdCopy;
    EXPECT_EQ(ui.messages[0].text, c.refusal);
    EXPECT_EQ(ui.messages[0].caption, c.caption);
    EXPECT_EQ(ui.messages[1].text, "Rental item is on loan");
    EXPECT_EQ(ui.messages[1].caption, "Problem");
  }
}

// The title search passes over such a copy as the alternative does: it is
// offered no more once it is in the basket.
TEST(Rental, TheTitleSearchPassesOverACopyEnteredInThisTransaction) {
  test::TestShop t;
  CounterUi ui;
  t.shop.config = PricedBlock();
  t.shop.config.defaultRentalDays = 1;
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, {test::MakeMember(3, "SMITH")});
  test::WriteAndLoad(t.File("film.dat"), t.shop.films, {test::MakeFilm(6, "ALIEN"), test::MakeFilm(8, "ALIEN")});

  ui.promptAnswers = {std::string("3"), std::string("6"), std::string("AL")};
  ui.replies = {Reply::No};
  ui.presses = {2402, 2402, DialogModel::kCancel};
  RunRental(t.shop, ui, false);

  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "8, ALIEN");
  EXPECT_EQ(ui.messages[0].caption, "Search: Yes to accept, No to continue");
  EXPECT_EQ(ui.messages[1].text, "No match found");
}

}  // namespace
}  // namespace ct
