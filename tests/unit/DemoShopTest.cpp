// The demo shop: whole records in the real layouts, unique numbers, hires that
// agree on the film and the member side, a shop the start-up check accepts as
// today's, refusal to touch an existing shop, and the same bytes from the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "records/ConfigReset.h"
#include "records/DayChange.h"
#include "demo/DemoShop.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "shell/StartUpCheck.h"
#include "records/StockRecord.h"
#include "core/Calendar.h"
#include "records/ReservationDay.h"
#include "support/TestShop.h"

namespace ct {
namespace {

namespace fs = std::filesystem;

// Fields of the packed records are compared as copies (`+field`): the
// assertions take their arguments by reference, and a field may be unaligned.

const ClockReading kSaturdayAfternoon = MakeReading(7, 3, 1998, 16, 30);
constexpr DemoSize kSmall{300, 500, 7};
// The files a new demo shop consists of, compared with the directory's whole contents. The refusal
// test runs over kShopFiles instead.
constexpr const char* kDataFiles[] = {"member.dat", "film.dat", "mans.dat", "ct.cfg", "resn.dat"};

template <class Record>
std::vector<Record> ReadRecords(const fs::path& file) {
  // The division drops an incomplete record at the end, so a file of the wrong length would go
  // unnoticed here; the file size test checks that separately.
  const std::string bytes = test::ReadFileBytes(file);
  std::vector<Record> records(bytes.size() / sizeof(Record));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

ConfigBlock ReadConfig(const fs::path& dir) {
  ConfigBlock block{};
  const std::string bytes = test::ReadFileBytes(dir / "ct.cfg");
  // The smaller of the two sizes bounds the copy: a short file leaves the rest of the block zero,
  // and a long one cannot run past it.
  std::memcpy(&block, bytes.data(), std::min(bytes.size(), sizeof block));
  return block;
}

std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// A stamp "HH:MMDD/MM/YYYY" as a reading, and an order on readings.
ClockReading ReadingOfStamp(std::string_view stamp) {
  // The date follows the time without a gap: in "16:3007/03/1998" the hour is at 0, the minute at
  // 3, the day at 5, the month at 8 and the year at 11. std::stoi throws on text without digits,
  // so callers must sort out blank stamps and "NEW" first.
  const auto number = [&](std::size_t at, std::size_t digits) {
    return std::stoi(std::string(stamp.substr(at, digits)));
  };
  return MakeReading(number(5, 2), number(8, 2), number(11, 4), number(0, 2), number(3, 2));
}
// Tuples compare from the left, so the year has to come first and the minute last for the order to
// be that of time.
auto Order(const ClockReading& r) { return std::tuple(r.year, r.month, r.day, r.hour, r.minute); }

// Bands count from 1 and the price table from 0, so band 1 reads entry 0; the band must be at
// least 1. Prices are stored in hundredths: an entry of 150 would give 1.50.
float BandPrice(std::int32_t band) { return static_cast<float>(kResetBandPrices[band - 1]) / 100.0f; }

// A shop's files read into memory. The reservation book stays as raw bytes, and its test copies
// out one day at a time.
struct DemoFiles {
  std::vector<MemberRecord> members;
  std::vector<FilmRecord> films;
  std::vector<StockRecord> stock;
  ConfigBlock config{};
  std::string book;
};

DemoFiles ReadShop(const fs::path& dir) {
  // The values fill DemoFiles by position, so their order must follow its fields.
  return {ReadRecords<MemberRecord>(dir / "member.dat"), ReadRecords<FilmRecord>(dir / "film.dat"),
          ReadRecords<StockRecord>(dir / "mans.dat"), ReadConfig(dir), test::ReadFileBytes(dir / "resn.dat")};
}

// One demo shop for the tests that only read it.
class DemoShopTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The files are read after the shop is complete, and the tests
  // get them through a const reference, so none can change what another sees.
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    std::string error;
    ASSERT_TRUE(CreateDemoShop(dir_->path(), kSmall, kSaturdayAfternoon, &error)) << error;
    shop_ = new DemoFiles(ReadShop(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete shop_;
    delete dir_;
  }
  static const DemoFiles& Shop() { return *shop_; }
  static const fs::path& Dir() { return dir_->path(); }

 private:
  static inline test::TempDir* dir_ = nullptr;
  static inline DemoFiles* shop_ = nullptr;
};

TEST_F(DemoShopTest, EveryFileHoldsWholeRecordsAndNothingElseIsLeft) {
  // The record counts include deleted slots, which is why they must exceed the live members and
  // films asked for below.
  const DemoRecordCounts counts = CountDemoRecords(kSmall);
  EXPECT_EQ(fs::file_size(Dir() / "member.dat"), counts.memberRecords * sizeof(MemberRecord));
  EXPECT_EQ(fs::file_size(Dir() / "film.dat"), counts.filmRecords * sizeof(FilmRecord));
  EXPECT_EQ(fs::file_size(Dir() / "mans.dat"), counts.stockRecords * sizeof(StockRecord));
  EXPECT_EQ(fs::file_size(Dir() / "ct.cfg"), sizeof(ConfigBlock));
  EXPECT_EQ(fs::file_size(Dir() / "resn.dat"), kReservationRecords * sizeof(ReservationDay));
  EXPECT_GT(counts.memberRecords, kSmall.members);
  EXPECT_GT(counts.filmRecords, kSmall.films);
  // No temporary file stays beside them.
  EXPECT_EQ(FilesIn(Dir()), std::set<std::string>(std::begin(kDataFiles), std::end(kDataFiles)));
}

// Checks that live records have numbers from 1 up without repeats, and that the file has at least
// one deleted slot. Deleted slots all carry -1, so they are counted apart and kept out of the set.
// A negative live count skips the comparison of totals.
template <class Record>
void ExpectUniqueLiveNumbers(const std::vector<Record>& records, int live, const char* file) {
  std::set<std::int32_t> numbers;
  int deleted = 0;
  for (const Record& record : records) {
    if (record.number == -1) {
      ++deleted;
      continue;
    }
    EXPECT_GE(+record.number, 1) << file;
    EXPECT_TRUE(numbers.insert(+record.number).second) << file << ": number " << +record.number << " twice";
  }
  if (live >= 0) {
    EXPECT_EQ(static_cast<int>(numbers.size()), live) << file;
  }
  EXPECT_GE(deleted, 1) << file;
}

TEST_F(DemoShopTest, LiveNumbersAreUniqueAndDeletedSlotsHaveNoSortKeys) {
  ExpectUniqueLiveNumbers(Shop().members, kSmall.members, "member.dat");
  ExpectUniqueLiveNumbers(Shop().films, kSmall.films, "film.dat");
  // The demo size sets no number of stock records, hence -1 for the live count.
  ExpectUniqueLiveNumbers(Shop().stock, -1, "mans.dat");
  for (const MemberRecord& m : Shop().members) {
    if (m.number == -1) {
      // The first two characters of a surname or title are its sort key. A deleted slot must have
      // both at zero, and a live record needs at least two characters. The hire fields of a
      // deleted slot are zero too, so it counts as no hire.
      EXPECT_EQ(m.surname[0], '\0');
      EXPECT_EQ(m.surname[1], '\0');
      EXPECT_EQ(+m.transactionOpen, 0);
    } else {
      EXPECT_GE(TextOf(m.surname).size(), 2u) << +m.number;
    }
  }
  for (const FilmRecord& f : Shop().films) {
    if (f.number == -1) {
      EXPECT_EQ(f.title[0], '\0');
      EXPECT_EQ(f.title[1], '\0');
      EXPECT_EQ(+f.onHireTo, 0);
    } else {
      EXPECT_GE(TextOf(f.title).size(), 2u) << +f.number;
    }
  }
}

// Each hire is stored twice, in the film and in one of its holder's ten slots. The first loop goes
// from films to members and the second back from members to films, so an entry on one side alone
// fails in either direction. The maps point into the suite's shared records, which stay in place
// while the test runs.
TEST_F(DemoShopTest, FilmsOnHireAndTheirHoldersAgreeOnBothSides) {
  std::map<std::int32_t, const MemberRecord*> members;
  std::map<std::int32_t, const FilmRecord*> films;
  for (const MemberRecord& m : Shop().members)
    if (m.number > 0) members[+m.number] = &m;
  for (const FilmRecord& f : Shop().films)
    if (f.number > 0) films[+f.number] = &f;

  int onHire = 0, overdue = 0;
  for (const auto& [number, film] : films) {
    if (film->onHireTo == 0) continue;
    ++onHire;
    // This must come before the lookup, because operator[] on a missing number would insert a null
    // pointer.
    ASSERT_TRUE(members.contains(+film->onHireTo)) << "film " << number;
    const MemberRecord& holder = *members[+film->onHireTo];
    // Ends at the film's slot, or at 10 if the holder does not list it. The assertion after the
    // loop keeps index 10 from being used below.
    int i = 0;
    while (i < 10 && holder.onHireFilms[i] != number) ++i;
    ASSERT_LT(i, 10) << "film " << number << " not among its holder's";
    EXPECT_EQ(TextOf(film->lastHireDate), TextOf(holder.onHireOut[i]));
    EXPECT_EQ(TextOf(film->returnDate), TextOf(holder.onHireDue[i]));
    EXPECT_EQ(+film->lastHiredBy[2], +film->onHireTo);
    if (OverdueDaysAt(kSaturdayAfternoon, kResetReturnDeadline, TextOf(film->returnDate)) > 0) ++overdue;
  }
  // Some hires must be late and some still in time at the shop's reading, so that both kinds are
  // present.
  EXPECT_GE(onHire, 10);
  EXPECT_GE(overdue, 2);
  EXPECT_LT(overdue, onHire);

  for (const auto& [number, member] : members) {
    float total = 0;
    int held = 0;
    for (int i = 0; i < 10; ++i) {
      const std::int32_t filmNumber = member->onHireFilms[i];
      // Zero marks an empty slot; the loop goes on, since it does not rely on the used slots
      // coming first.
      if (filmNumber == 0) continue;
      ++held;
      ASSERT_TRUE(films.contains(filmNumber)) << "member " << number;
      const FilmRecord& film = *films[filmNumber];
      EXPECT_EQ(+film.onHireTo, number) << "film " << filmNumber;
      // The due stamp is the calendar's for some hire period.
      const std::string_view hired = TextOf(member->onHireOut[i]);
      // The hire period is not read from a field but found by trying 1 to 14 days until the
      // calculated due stamp matches. Reaching 15 means that none fits. A film at 1.50 a day found
      // to be out for 3 days adds 4.50 to the expected total.
      int days = 1;
      while (days <= 14 && DueStampAt(ReadingOfStamp(hired), days) != TextOf(member->onHireDue[i])) ++days;
      ASSERT_LE(days, 14) << "member " << number << " due " << TextOf(member->onHireDue[i]);
      total += BandPrice(film.chargeBand) * static_cast<float>(days);
      // As this holds for each film a member has, all of them went out under the same stamp.
      EXPECT_EQ(TextOf(member->lastUsed), hired);
    }
    // An open transaction is marked 2, and a member holding nothing must have 0.
    EXPECT_EQ(+member->transactionOpen, held > 0 ? 2 : 0) << "member " << number;
    if (held > 0) {
      // The sum may have been rounded in another order, so it is compared with a float tolerance.
      EXPECT_FLOAT_EQ(+member->transactionTotal, total) << "member " << number;
      EXPECT_LT(+member->category, 1000) << "member " << number;
    }
  }
}

TEST_F(DemoShopTest, ConfigurationHoldsTheResetSettingsAndTheDaysTrading) {
  const ConfigBlock& c = Shop().config;
  EXPECT_EQ(TextOf(c.returnDeadline), "18:10");
  // Nine codes of three letters stand back to back without terminators, so the view is given the
  // full length of 27.
  EXPECT_EQ(std::string_view(c.categoryCodes[0], 27), "ADUCOMDRAEDUHORMUSSCISPOTHR");
  for (int b = 0; b < ConfigBlock::kBands; ++b) EXPECT_EQ(+c.bandPrices[b], kResetBandPrices[b]);
  EXPECT_EQ(std::string_view(c.password, 4), std::string_view(ResetPassword()));
  EXPECT_EQ(+c.lastRunDay, 7);
  EXPECT_EQ(+c.defaultRentalDays, 1);
  EXPECT_EQ(+c.newSearches, 1);
  EXPECT_EQ(+c.returnAll, 2);
  // The switch-off time falls on the day and in the hour of the reading the shop was made with.
  EXPECT_EQ(+c.switchOffTime.day, 7);
  EXPECT_EQ(+c.switchOffTime.hour, 16);
  EXPECT_GT(+c.transactionNumber, 1);

  // A year of history, and yesterday is its first day.
  int tradingDays = 0;
  // Each comparison adds 1 for a day with takings and 0 for one without.
  for (int k = 0; k < ConfigBlock::kDailyTakingsDays; ++k) tradingDays += c.dailyTakings[k] > 0;
  EXPECT_GE(tradingDays, 365);
  EXPECT_EQ(+c.takingsYesterday, +c.dailyTakings[0]);

  // Today's counts are the films that went out today.
  int rentedToday = 0;
  std::set<std::int32_t> out;
  for (const FilmRecord& f : Shop().films) {
    if (f.number <= 0 || f.onHireTo == 0) continue;
    // The set takes every film on hire, whatever its date, while the counter takes only those
    // hired on 7/3/1998. The counts match only if no film hired today has already come back.
    out.insert(+f.number);
    const ClockReading hired = ReadingOfStamp(TextOf(f.lastHireDate));
    if (hired.day == 7 && hired.month == 3 && hired.year == 1998) ++rentedToday;
  }
  EXPECT_EQ(+c.rentalsToday, rentedToday);
  // Entry 0 of the band counts is the total, and entries 1 to 9 split it up. The category counts
  // have no total, so all nine are summed from 0. With 5 rentals, entry 0 is 5 and both sums are
  // 5.
  EXPECT_EQ(+c.bandRentalsToday[0], rentedToday);
  int byBand = 0, byCategory = 0;
  for (int b = 1; b < 10; ++b) byBand += c.bandRentalsToday[b];
  for (int k = 0; k < 9; ++k) byCategory += c.categoryRentalsToday[k];
  EXPECT_EQ(byBand, rentedToday);
  EXPECT_EQ(byCategory, rentedToday);
  // The month includes today, so its total cannot be smaller.
  EXPECT_GE(+c.bandRentalsMonth[0], +c.bandRentalsToday[0]);
  // The newest rental is a film still out.
  EXPECT_TRUE(out.contains(+c.recentRentals[ConfigBlock::kRecentItems - 1]));
  EXPECT_FALSE(out.contains(+c.recentReturns[ConfigBlock::kRecentItems - 1]));
}

TEST_F(DemoShopTest, ReservationBookHoldsAFewReservationsFromToday) {
  int total = 0;
  for (int k = 0; k < kReservationRecords; ++k) {
    ReservationDay day;
    // Copied into a local record because the bytes of a string need not be aligned for it.
    std::memcpy(&day, Shop().book.data() + k * sizeof day, sizeof day);
    EXPECT_EQ(+day.day, k);
    ASSERT_GE(+day.count, 0);
    ASSERT_LE(+day.count, ReservationDay::kSlots);
    // The file has a record for these days as well, but they lie beyond the days offered and must
    // be empty.
    if (k >= kReservationDaysOffered) {
      EXPECT_EQ(+day.count, 0) << "day " << k;
    }
    if (k == 0) {
      EXPECT_GT(+day.count, 0);
    }
    for (int s = 0; s < ReservationDay::kSlots; ++s) {
      // Reservations fill the slots from the front without gaps. With a count of 3, slots 0 to 2
      // are occupied and have both texts, and slot 3 onwards is free and blank.
      EXPECT_EQ(+day.slotState[s], s < day.count ? ReservationDay::kOccupied : ReservationDay::kFree);
      EXPECT_EQ(TextOf(day.memberText[s]).empty(), s >= day.count);
      EXPECT_EQ(TextOf(day.filmText[s]).empty(), s >= day.count);
    }
    total += day.count;
  }
  EXPECT_LE(total, 40);
}

TEST_F(DemoShopTest, MembersAndFilmsLookLikeATownsShop) {
  std::map<std::string, int> buckets;
  std::set<std::string> surnames;
  int never = 0;
  for (const MemberRecord& m : Shop().members) {
    if (m.number <= 0) continue;
    surnames.insert(std::string(TextOf(m.surname)));
    // Groups members by the first two letters of the surname. The length is given, so no
    // terminator is needed.
    ++buckets[std::string(m.surname, 2)];
    // "NEW" stands in place of a stamp for a member who has not hired yet.
    if (TextOf(m.lastUsed) == "NEW") ++never;
    EXPECT_EQ(TextOf(m.joinDate).size(), 10u);
  }
  // Common names make large buckets for the name search, rare ones many small ones.
  const int largest =
      std::max_element(buckets.begin(), buckets.end(), [](auto& a, auto& b) { return a.second < b.second; })->second;
  // At least one member in twenty must share the commonest two letters.
  EXPECT_GE(largest, kSmall.members / 20);
  EXPECT_GE(surnames.size(), 100u);
  EXPECT_GT(never, 0);

  std::map<std::string, int> copies;
  for (const FilmRecord& f : Shop().films) {
    if (f.number <= 0) continue;
    const std::string_view category = TextOf(f.category);
    EXPECT_TRUE(std::any_of(std::begin(kResetCategoryCodes), std::end(kResetCategoryCodes), [&](const char* code) {
      return category == code;
    })) << category;
    EXPECT_GE(+f.chargeBand, 1);
    EXPECT_LE(+f.chargeBand, 8);
    EXPECT_LE(TextOf(f.title).size(), 34u);
    // Records with the same title are copies of one film, and at least one title must have two or
    // more.
    ++copies[std::string(TextOf(f.title))];
  }
  EXPECT_TRUE(std::any_of(copies.begin(), copies.end(), [](auto& c) { return c.second >= 2; }));
}

// The start-up check takes the demo as a shop that ran earlier today: no day
// change, nothing rewritten, and the figures it counts match the files.
TEST(DemoShop, StartsAsTheSameDayWithTheFilmsOut) {
  test::TestShop t(kSaturdayAfternoon);
  std::string error;
  ASSERT_TRUE(CreateDemoShop(t.dir.path(), kSmall, kSaturdayAfternoon, &error)) << error;
  // Read before the check runs, so that the comparison afterwards would show any byte it rewrote.
  const std::string configBefore = test::ReadFileBytes(t.File("ct.cfg"));
  t.shop.startUpTime = kSaturdayAfternoon;

  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));
  EXPECT_TRUE(t.ui.messages.empty());
  EXPECT_TRUE(IsSameRunDay(t.shop.config, kSaturdayAfternoon));
  EXPECT_EQ(test::ReadFileBytes(t.File("ct.cfg")), configBefore);
  EXPECT_EQ(t.shop.members.index.onSystemCount, kSmall.members);
  EXPECT_EQ(t.shop.films.index.onSystemCount, kSmall.films);
  EXPECT_GE(t.shop.stock.index.onSystemCount, 1);

  ASSERT_TRUE(ActivityCounts(t.shop, t.ui));
  const DemoFiles files = ReadShop(t.dir.path());
  // Counted from the files themselves, independently of the shop's own figures. Each holder has at
  // least one film, so the films on loan cannot be fewer than the holders.
  const auto holders = std::count_if(files.members.begin(), files.members.end(),
                                     [](const MemberRecord& m) { return m.number > 0 && m.transactionOpen == 2; });
  EXPECT_EQ(t.shop.activity.activeMembers, holders);
  EXPECT_GE(t.shop.activity.filmsOnLoan, holders);
  EXPECT_GE(t.shop.activity.overdueCount, 2);
}

// Whatever the time of day and wherever the month turns, nothing happened
// after the moment the shop was made, and only a few films are late.
TEST(DemoShop, NothingIsStampedLaterThanToday) {
  // At midnight no earlier minute of the day exists, so every stamp has to fall on a previous day.
  // New Year's Day pushes them into the old year, and 1 March 2000 puts 29 February just before
  // it.
  const struct {
    const char* name;
    ClockReading today;
  } cases[] = {
      {"before opening", MakeReading(7, 3, 1998, 8, 0)},
      {"just after midnight", MakeReading(7, 3, 1998, 0, 0)},
      {"new year's day", MakeReading(1, 1, 1999, 11, 15)},
      {"1 March of a leap year", MakeReading(1, 3, 2000, 19, 45)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(CreateDemoShop(dir.path(), {400, 600, 3}, c.today, &error)) << error;
    const DemoFiles files = ReadShop(dir.path());
    const auto expectPast = [&](std::string_view stamp, std::int32_t number) {
      // Empty, blank and "NEW" fields hold no time and would make the conversion throw.
      if (stamp.empty() || stamp == "NEW" || stamp.find_first_not_of(' ') == std::string_view::npos) return;
      // Strictly earlier: a stamp in the very minute the shop was made fails as well.
      EXPECT_LT(Order(ReadingOfStamp(stamp)), Order(c.today)) << number << ": " << stamp;
    };
    for (const MemberRecord& m : files.members) {
      if (m.number <= 0) continue;
      expectPast(TextOf(m.lastUsed), m.number);
      expectPast(TextOf(m.lastReturned), m.number);
      for (const auto& out : m.onHireOut) expectPast(TextOf(out), m.number);
    }
    int out = 0, late = 0;
    for (const FilmRecord& f : files.films) {
      if (f.number <= 0) continue;
      expectPast(TextOf(f.lastHireDate), f.number);
      if (f.onHireTo == 0) continue;
      ++out;
      if (OverdueDaysAt(c.today, kResetReturnDeadline, TextOf(f.returnDate)) > 0) ++late;
    }
    EXPECT_GE(late, 2);
    // Integer division rounds down, so with 30 films out at most 7 may be late.
    EXPECT_LE(late, out / 4);
    EXPECT_EQ(+files.config.lastRunDay, c.today.day);
  }
}

TEST(DemoShop, RefusesADirectoryThatHoldsAnyShopFile) {
  for (const std::string_view name : kShopFiles) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    // One file is enough for a refusal, whichever it is. The message must name it, and the
    // directory must still hold that file alone with its bytes unchanged, so nothing may be
    // written before the refusal.
    test::WriteFileBytes(dir.path() / name, "the shop's own bytes");
    std::string error;
    EXPECT_FALSE(CreateDemoShop(dir.path(), kSmall, kSaturdayAfternoon, &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{std::string(name)});
    EXPECT_EQ(test::ReadFileBytes(dir.path() / name), "the shop's own bytes");
  }
}

TEST(DemoShop, MakesAMissingDirectoryButNotOneInPlaceOfAFile) {
  test::TempDir dir;
  std::string error;
  // Neither "new" nor "shop" exists yet, so both levels have to be created.
  ASSERT_TRUE(CreateDemoShop(dir.path() / "new" / "shop", {20, 30, 1}, kSaturdayAfternoon, &error)) << error;
  EXPECT_EQ(FilesIn(dir.path() / "new" / "shop").size(), std::size(kDataFiles));

  test::WriteFileBytes(dir.path() / "plain", "x");
  EXPECT_FALSE(CreateDemoShop(dir.path() / "plain", {20, 30, 1}, kSaturdayAfternoon, &error));
  EXPECT_FALSE(error.empty());
  // A size of zero has to be refused before the directory is made, as the next line expects none.
  EXPECT_FALSE(CreateDemoShop(dir.path() / "none", {0, 30, 1}, kSaturdayAfternoon, &error));
  EXPECT_FALSE(fs::exists(dir.path() / "none"));
}

TEST(DemoShop, TheSameSeedGivesTheSameBytes) {
  test::TempDir first, second, other;
  std::string error;
  ASSERT_TRUE(CreateDemoShop(first.path(), kSmall, kSaturdayAfternoon, &error)) << error;
  ASSERT_TRUE(CreateDemoShop(second.path(), kSmall, kSaturdayAfternoon, &error)) << error;
  DemoSize reseeded = kSmall;
  // Only the seed differs; size and reading stay the same, so a change in the bytes comes from the
  // seed.
  reseeded.seed += 1;
  ASSERT_TRUE(CreateDemoShop(other.path(), reseeded, kSaturdayAfternoon, &error)) << error;
  for (const char* name : kDataFiles) {
    SCOPED_TRACE(name);
    EXPECT_EQ(test::ReadFileBytes(first.path() / name), test::ReadFileBytes(second.path() / name));
  }
  // Only the member and film files are required to differ; the other three are not compared across
  // seeds.
  EXPECT_NE(test::ReadFileBytes(first.path() / "member.dat"), test::ReadFileBytes(other.path() / "member.dat"));
  EXPECT_NE(test::ReadFileBytes(first.path() / "film.dat"), test::ReadFileBytes(other.path() / "film.dat"));
}

}  // namespace
}  // namespace ct
