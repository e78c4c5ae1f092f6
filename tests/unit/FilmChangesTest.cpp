// The film checks alone, and what the amend and sale commands leave behind
// where a transcript cannot show it: the sort keys and the saved takings.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/ConfigFile.h"
#include "data/RecordStore.h"
#include "films/AmendFilm.h"
#include "films/FilmChecks.h"
#include "films/FilmDeletion.h"
#include "support/RecordFixtures.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// The length is checked first, then the characters, then the band, and only the first problem is
// reported: "A" with band 9 is too short, "{X" with band 0 has bad characters. A leading space or
// underscore is accepted.
TEST(FilmChecks, TitleAndBandInTheirOrder) {
  const std::optional<std::string_view> ok;
  const std::string_view tooShort = "The title must have at least two characters.";
  const std::string_view badChars = "Invalid characters in title.";
  const std::string_view badBand = "Invalid charge band (1-8)";
  const struct {
    const char* title;
    int band;
    std::optional<std::string_view> problem;
  } cases[] = {
      {"AB", 1, ok},          {"AB", 8, ok},           {"_X-FILES", 1, ok},   {" A", 1, ok},
      {"", 1, tooShort},      {"A", 1, tooShort},      {"A", 9, tooShort},    {"{X", 1, badChars},
      {"X{", 1, badChars},    {"\x1f" "A", 1, badChars}, {"\xe9T", 1, badChars}, {"{X", 0, badChars},
      {"AB", 0, badBand},     {"AB", 9, badBand},      {"AB", -1, badBand},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.title << "\" band " << c.band);
    FilmRecord film = test::MakeFilm(1, c.title);
    film.chargeBand = c.band;
    EXPECT_EQ(FilmDetailsProblem(film), c.problem);
  }
}

// Answers the amend form by changing its fields and pressing OK.
struct FormUi : test::RecordingUi {
  std::function<void(DialogModel&)> fill;
  int RunDialog(DialogModel& form) override {
    if (fill) fill(form);
    // 1 is the number of the OK button, so the command takes whatever fill left in the fields as
    // confirmed.
    return 1;
  }
};

struct FilmShop : ::testing::Test {
  void SetUp() override {
    // Numbers 1, 2 and 4 go into slots 0, 1 and 2. The tests use both, as keys are looked up by
    // slot and films by number.
    test::WriteAndLoad(t.File("film.dat"), t.shop.films,
                       {test::MakeFilm(1, "ALIEN"), test::MakeFilm(2, "BATMAN"), test::MakeFilm(4, "CASABLANCA")});
  }
  test::TestShop t;
  FormUi ui;
};

TEST_F(FilmShop, AmendedTitleMovesTheSortKeysOnceStored) {
  ui.promptAnswers = {"1"};
  ui.fill = [](DialogModel& form) { form.SetText(1102, "BLADE RUNNER"); };
  AmendFilm(t.shop, ui);
  ASSERT_TRUE(ui.messages.empty());
  // The key holds the first two letters of the title. ALIEN and BLADE RUNNER differ in the first,
  // so a stale key would still answer to "AL" below.
  EXPECT_EQ(t.shop.films.keys[0].first, 'B');
  EXPECT_EQ(t.shop.films.keys[0].second, 'L');
  EXPECT_EQ(FindFilm(t.shop, ui, 0, false, "BL"), 1);
  EXPECT_EQ(TextOf(t.shop.films.current.title), "BLADE RUNNER");
  EXPECT_EQ(FindFilm(t.shop, ui, 0, false, "AL"), 0);

  // A write that fails leaves the keys matching the record on disk.
  ui.messages.clear();
  ui.promptAnswers = {"2"};
  ui.fill = [this](DialogModel& form) {
    form.SetText(1102, "ZULU");
    // Armed while the form is being filled in, after the film has been read, so that the write of
    // the amended record is the one that fails.
    InjectFault(Fault::FailWrite, 1, ENOSPC);
  };
  AmendFilm(t.shop, ui);
  InjectFault(Fault::None);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Film.dat");
  // Still the B of BATMAN. A key already moved to Z would point searches at a title that the file
  // does not hold.
  EXPECT_EQ(t.shop.films.keys[1].first, 'B');
}

// Saves the block and reads the takings back from byte 80 of ct.cfg, so the tests see what reached
// the disk and not only the value in memory. The offset is tied to the layout of the config block.
float SavedTakingsToday(test::TestShop& t) {
  EXPECT_TRUE(SaveConfigBlock(t.shop, t.ui));
  const std::string block = test::ReadFileBytes(t.File("ct.cfg"));
  float takings = 0;
  std::memcpy(&takings, block.data() + 80, sizeof takings);
  return takings;
}

TEST_F(FilmShop, SalePriceGoesIntoTheSavedTakings) {
  t.shop.config.takingsToday = 10.0f;
  // The film number, a price that is refused, and the price given when the question is asked
  // again.
  ui.promptAnswers = {"4", "-0.01", "3.50"};
  SellFilm(t.shop, ui);
  ASSERT_EQ(ui.messages.size(), 2u);  // the confirmation, then the refused price
  EXPECT_EQ(ui.messages[1].text, "Invalid amount");
  // 10 and 3.50 make 13.50, which a float holds exactly, so a plain equality is enough.
  EXPECT_EQ(SavedTakingsToday(t), 13.5f);
  EXPECT_FALSE(FindEntry(t.shop.films.index, 4).found);
}

TEST_F(FilmShop, CancelledPriceLeavesTheFilmDeletedAndTheTakings) {
  t.shop.config.takingsToday = 10.0f;
  // No answer to the price question is a cancel. By then the film has been deleted and logged, so
  // only the takings stay as they were.
  ui.promptAnswers = {"4", std::nullopt};
  SellFilm(t.shop, ui);
  EXPECT_EQ(SavedTakingsToday(t), 10.0f);
  EXPECT_FALSE(FindEntry(t.shop.films.index, 4).found);
  EXPECT_EQ(test::ReadFileBytes(t.File("bun4.dat")), "\r\nFilm 4, CASABLANCA deleted.  Date: 09:05 07/03/1998\r\n");
}

}  // namespace
}  // namespace ct
