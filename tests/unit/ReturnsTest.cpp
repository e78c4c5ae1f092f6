// What the return scenarios cannot set up: bands without a price, film.dat
// vanishing while the RETURN dialog is open, and a disk that refuses the
// return's commit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/FixedText.h"
#include "returns/OverdueCharge.h"
#include "returns/Returns.h"
#include "data/RecordStore.h"
#include "support/CounterUnchanged.h"
#include "support/Faults.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Prices are in pence and band b is found at index b - 1: band 2 for 3 days gives 200 * 3 = 600
// pence, or 6.00. Bands 0, 10 and -1 lie outside 1 to 9 and must cost nothing instead of reading
// past the array.
TEST(OverdueCharge, BandPriceOncePerDayInPounds) {
  ConfigBlock config{};
  const std::int32_t prices[ConfigBlock::kBands] = {150, 200, 125, 100, 150, 200, 150, 200, 99};
  std::copy(std::begin(prices), std::end(prices), config.bandPrices);
  const struct {
    int band, days;
    float pounds;
  } cases[] = {{2, 3, 6.00f}, {1, 1, 1.50f}, {9, 2, 1.98f}, {0, 3, 0.0f}, {10, 3, 0.0f}, {-1, 3, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "band " << c.band << ", " << c.days << " days");
    FilmRecord film = test::MakeFilm(1, "ALIEN");
    film.chargeBand = c.band;
    EXPECT_FLOAT_EQ(OverdueCharge(config, film, c.days), c.pounds);
  }
}

// Presses "Return" with the ticks as they were, after taking film.dat away.
struct FileGoneUi : test::RecordingUi {
  // Has to be set before RunReturn, as RunDialog removes whatever file it names.
  std::filesystem::path filmFile;
  int RunDialog(DialogModel&) override {
    std::filesystem::remove(filmFile);
    // The dialog model is left untouched, so the result alone stands for the button.
    return 1;
  }
};

// Member 1, who owes 3.00, has film 1 out since 1 March.
void LendOneFilm(test::TestShop& t) {
  MemberRecord member = test::MakeMember(1, "SMITH");
  member.owed = 3.00f;
  member.transactionOpen = 2;
  member.onHireFilms[0] = 1;
  SetText(member.onHireDue[0], "10:0001/03/1998");
  FilmRecord film = test::MakeFilm(1, "ALIEN");
  film.onHireTo = 1;
  SetText(film.returnDate, "10:0001/03/1998");
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, {member});
  test::WriteAndLoad(t.File("film.dat"), t.shop.films, {film});
}

TEST(RunReturn, FilmFileGoneAfterTheDialogChangesNothing) {
  test::TestShop t;
  FileGoneUi ui;
  ui.filmFile = t.File("film.dat");
  LendOneFilm(t);
  const std::string memberBytes = test::ReadFileBytes(t.File("member.dat"));
  ui.promptAnswers.push_back("1");

  RunReturn(t.shop, ui);

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: film.dat, not present.");
  EXPECT_EQ(ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(test::ReadFileBytes(t.File("member.dat")), memberBytes);
  EXPECT_EQ(t.shop.config.returnsToday, 0);
  EXPECT_EQ(t.shop.pane.LineCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(t.File("bun4.dat")));
}

// Presses the default button of every dialog: "Return", then "FINISH".
struct DefaultButtonUi : test::RecordingUi {
  int RunDialog(DialogModel&) override { return 1; }
};

TEST(RunReturn, ACommitTheDiskRefusesLeavesTheMemberAsOnFile) {
  test::TestShop t;
  DefaultButtonUi ui;
  t.shop.config.takingsToday = 10.00f;
  LendOneFilm(t);
  FindMember(t.shop, ui, 1, false);
  const test::CounterState before = test::CounterStateOf(t);
  ui.promptAnswers.push_back("1");
  {
    test::DiskFault full;
    RunReturn(t.shop, ui);  // the film back, the debt paid with FINISH
  }

  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Film.dat");
  test::ExpectCounterUnchanged(before, t);
}

}  // namespace
}  // namespace ct
