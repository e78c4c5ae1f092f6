/*
 * Runs the start-up check, and the activity counts that follow it, on a small shop whose files are
 * written to disk for each case under a fixed clock. A test prepares or damages the files, queues
 * the answers a question will need, calls StartUpCheck, and then looks at the return value, the
 * messages, the loaded indexes and the files themselves. Snapshots taken before and after show
 * which files a start has altered. The counts work on what the check loaded, so StartUpCheck has
 * to succeed before either of them is called.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "core/FaultInjection.h"
#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "shell/StartUpCheck.h"
#include "shop/FailureLog.h"
#include "core/Stamps.h"
#include "support/RecordFixtures.h"
#include "support/ReservationImages.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// A small shop last run on `lastRunDay` of this month, switched off then.
struct ShopFiles : test::TestShop {
  // The clock stands at 09:05 on 7 March 1998, so lastRunDay picks the kind of start: 7 is a
  // second start on the same day, 6 an ordinary new day, and 4 a gap that raises a question.
  explicit ShopFiles(int lastRunDay = 7) : TestShop(MakeReading(7, 3, 1998, 9, 5)) {
    shop.startUpTime = shop.clock->Now();
    // Numbers are out of order and one record in each of the film and member files counts as
    // deleted, so an index that merely copied the slots would show up as wrong.
    test::WriteRecordFile(File("film.dat"), std::vector{test::MakeFilm(2, "BATMAN"), test::MakeFilm(-1, "GONE"),
                                                        test::MakeFilm(1, "ALIENS")});
    test::WriteRecordFile(File("member.dat"), std::vector{test::MakeMember(5, "SMITH"), test::MakeMember(0, "ZERO"),
                                                          test::MakeMember(3, "JONES")});
    test::WriteRecordFile(File("mans.dat"), std::vector{test::MakeStockLine(1, "POPCORN")});
    ConfigBlock config{};
    SetText(config.returnDeadline, "18:00");
    config.lastRunDay = lastRunDay;
    // The same day goes into both fields, so the stored last run and switch-off time never
    // disagree.
    config.switchOffTime = {30, 17, lastRunDay, 3, 1998};
    config.defaultRentalDays = 1;
    // The file is the bytes of the struct as they lie in memory, which is why a later test can
    // find a field in it by offsetof.
    test::WriteFileBytes(File("ct.cfg"), std::string(reinterpret_cast<const char*>(&config), sizeof config));
    test::WriteFileBytes(File("resn.dat"), test::ReservationBookImage());
  }

  // The shop's files; the diagnostics file beside them is checked apart.
  std::map<std::string, std::string> Snapshot() const {
    // Keyed by name, so the order in which the directory is listed does not matter, and comparing
    // two snapshots catches a file added or removed as well as one changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename() != kFailureLogFile)
        files[entry.path().filename().string()] = test::ReadFileBytes(entry.path());
    return files;
  }
  std::string Diagnostics() const { return test::ReadFileBytes(File(kFailureLogFile)); }
};

// The sizes tell the messages apart: absent, empty, or not a whole number of records. A member
// record takes 838 bytes, for example, so 837 is one byte short of a single record.
TEST(StartUpCheck, EachBrokenFileStopsTheStartWithItsOneMessage) {
  const struct {
    const char* file;
    int size;  // -1: the file is missing
    const char* message;
  } cases[] = {
      {"film.dat", -1, "Data file: film.dat, not present."},
      {"film.dat", 0, "Data file: film.dat, no data."},
      {"film.dat", 172, "Data file: film.dat, corrupt."},
      {"member.dat", -1, "Data file: member.dat, not present."},
      {"member.dat", 0, "Data file: member.dat, no data."},
      {"member.dat", 837, "Data file: member.dat, corrupt."},
      {"mans.dat", -1, "Data file: mans.dat, not present."},
      {"mans.dat", 0, "Data file: mans.dat, no data."},
      {"mans.dat", 63, "Data file: mans.dat, corrupt."},
      {"ct.cfg", -1, "Data file: ct.cfg, not present."},
  };
  for (const auto& c : cases) {
    // A fresh shop for each case, so that exactly one file is broken and the single message must
    // be about that one.
    ShopFiles t;
    if (c.size < 0)
      std::filesystem::remove(t.File(c.file));
    else
      test::WriteFileBytes(t.File(c.file), std::string(static_cast<std::size_t>(c.size), 'x'));
    // Taken after the damage, so the broken file itself must stay as it is. Unlike the later
    // tests, bun4.dat is not left out of the comparison: a start stopped here must not have
    // created it.
    const auto before = t.Snapshot();
    EXPECT_FALSE(StartUpCheck(t.shop, t.ui)) << c.message;
    ASSERT_EQ(t.ui.messages.size(), 1u) << c.message;
    EXPECT_EQ(t.ui.messages[0].text, c.message);
    EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
    EXPECT_EQ(t.Snapshot(), before) << c.message;
    // A missing file is a failure of the system's, and its cause is kept; a
    // file of the wrong size is not.
    const std::string cause = c.size < 0 ? "1998-03-07 09:05:00 open " + t.File(c.file).string() +
                                                ": No such file or directory\n"
                                          : "";
    EXPECT_EQ(t.Diagnostics(), cause) << c.message;
  }
}

// A record file that fails part way would leave records out of the index, and
// a new record could take a number one of them holds: the start stops instead.
TEST(StartUpCheck, ARecordFileThatCannotBeReadStopsTheStart) {
  // Each small file is one read, in the order films, members, stock.
  const char* const messages[] = {"Data file: film.dat, not readable.", "Data file: member.dat, not readable.",
                                  "Data file: mans.dat, not readable."};
  const char* const files[] = {"film.dat", "member.dat", "mans.dat"};
  // The number of the read chooses the file: 1 fails on film.dat, 2 on member.dat after the films
  // have loaded, 3 on mans.dat after both.
  for (long read = 1; read <= 3; ++read) {
    ShopFiles t;
    const auto before = t.Snapshot();
    InjectFault(Fault::FailRead, read, EIO);
    EXPECT_FALSE(StartUpCheck(t.shop, t.ui));
    // Lifted before the first ASSERT, which returns from the test at once when it fails and would
    // leave the fault set for whatever runs next.
    InjectFault(Fault::None);
    ASSERT_EQ(t.ui.messages.size(), 1u) << read;
    EXPECT_EQ(t.ui.messages[0].text, messages[read - 1]);
    EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
    EXPECT_EQ(t.Snapshot(), before) << read;
    EXPECT_EQ(t.Diagnostics(),
              "1998-03-07 09:05:00 read " + t.File(files[read - 1]).string() + ": Input/output error\n");
  }
}

// The members lie on file as 5, 0, 3 in slots 0, 1, 2. The 0 is indexed as -1 and sorts to the
// front, giving the pairs (-1, slot 1), (3, slot 2), (5, slot 0).
TEST(StartUpCheck, LoadsTheIndexesWithDeletedRecordsFirst) {
  ShopFiles t;
  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));
  EXPECT_TRUE(t.ui.messages.empty());
  const RecordIndex& members = t.shop.members.index;
  EXPECT_EQ(members.recordCount, 3);
  EXPECT_EQ(members.deletedCount, 1);  // number 0 counts as deleted
  ASSERT_EQ(members.pairs.size(), 3u);
  EXPECT_EQ(members.pairs[0].number, -1);
  EXPECT_EQ(members.pairs[0].slot, 1);
  EXPECT_EQ(members.pairs[1].number, 3);
  EXPECT_EQ(members.pairs[2].number, 5);
  // Offset 838 is the start of the second record, whose number is still 0: the change to -1 is
  // made in the index only.
  EXPECT_EQ(test::ReadFileBytes(t.File("member.dat")).substr(838, 4), std::string(4, '\0'));  // file unchanged
  EXPECT_EQ(t.shop.films.index.deletedCount, 1);
  EXPECT_EQ(t.shop.stock.index.onSystemCount, 1);
}

TEST(StartUpCheck, ASameDayStartChangesNoFile) {
  ShopFiles t(7);
  const auto before = t.Snapshot();
  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));
  auto after = t.Snapshot();
  after.erase("bun4.dat");  // created empty when missing
  EXPECT_EQ(after, before);
}

TEST(StartUpCheck, CancellingTheUsageGapQuestionChangesNothing) {
  ShopFiles t(4);  // last run three days ago
  const auto before = t.Snapshot();
  t.ui.replies.push_back(Reply::Cancel);
  EXPECT_FALSE(StartUpCheck(t.shop, t.ui));
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "Warning: Usage gap from 4/3/1998");
  EXPECT_EQ(t.ui.messages[0].caption, "If system date 07/03/1998 is correct select OK");
  auto after = t.Snapshot();
  // The question may come after bun4.dat has been created, so that file is left out; erasing a
  // name that is not in the map does nothing.
  after.erase("bun4.dat");
  EXPECT_EQ(after, before);
}

// The reservation is put in tomorrow's record, number 1, and must turn up in record 0 with its
// position renumbered. The new record is as long as the one it replaces, so the other days keep
// their offsets.
TEST(StartUpCheck, ANewDayMovesTheReservationsOnAndKeepsTheDay) {
  ShopFiles t(6);  // yesterday: no question
  test::WriteFileBytes(t.File("resn.dat"), [] {
    std::string book = test::ReservationBookImage();
    const std::string tomorrow = test::ReservationRecordImage(1, {{"JOHN SMITH", "BATMAN"}});
    return book.replace(test::kReservationRecordSize, tomorrow.size(), tomorrow);
  }());
  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));
  EXPECT_TRUE(t.ui.messages.empty());
  const std::string book = test::ReadFileBytes(t.File("resn.dat"));
  EXPECT_EQ(test::RecordOf(book, 0), test::ReservationRecordImage(0, {{"JOHN SMITH", "BATMAN"}}));
  // The moved-on day is saved with the book, so a crash cannot move it twice.
  const std::string config = test::ReadFileBytes(t.File("ct.cfg"));
  std::int32_t lastRunDay = 0;
  // Copied out byte by byte because the string's data need not be aligned for a 32-bit integer.
  std::memcpy(&lastRunDay, config.data() + offsetof(ConfigBlock, lastRunDay), 4);
  EXPECT_EQ(lastRunDay, 7);
}

// Films 1 and 2 are both on loan, and only film 2 is past its return time, so an overdue film
// counts in both figures. A return date is the time followed directly by the date: 18:00, then
// 08/03/1998.
TEST(ActivityCounts, CountsFilmsOutOverdueAndActiveMembers) {
  ShopFiles t;
  std::vector films{test::MakeFilm(1, "A"), test::MakeFilm(2, "B"), test::MakeFilm(3, "C"), test::MakeFilm(-1, "D")};
  films[0].onHireTo = 5;
  SetText(films[0].returnDate, "18:0008/03/1998");  // due tomorrow
  films[1].onHireTo = 5;
  SetText(films[1].returnDate, "18:0001/03/1998");  // a week late
  films[3].onHireTo = 5;                              // deleted: not counted
  test::WriteRecordFile(t.File("film.dat"), films);
  std::vector members{test::MakeMember(5, "SMITH"), test::MakeMember(6, "JONES")};
  members[0].transactionOpen = 2;
  test::WriteRecordFile(t.File("member.dat"), members);
  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));
  // Entries 0 and 6 both belong to the current week, 10 + 5 = 15, while entry 7 already belongs to
  // the last one. The three values test that boundary from both sides.
  t.shop.config.dailyTakings[0] = 10;
  t.shop.config.dailyTakings[6] = 5;
  t.shop.config.dailyTakings[7] = 2.5f;
  ASSERT_TRUE(ActivityCounts(t.shop, t.ui));
  EXPECT_EQ(t.shop.activity.filmsOnLoan, 2);
  EXPECT_EQ(t.shop.activity.overdueCount, 1);
  EXPECT_EQ(t.shop.activity.activeMembers, 1);
  EXPECT_FLOAT_EQ(t.shop.activity.currentWeekTakings, 15);
  EXPECT_FLOAT_EQ(t.shop.activity.lastWeekTakings, 2.5f);
}

// The summary's count at start-up comes from the facts of the check's own
// pass: the same figures with the files gone. The status's count reads the
// last records, so it tells of a file that is gone.
TEST(ActivityCounts, TheStartUpCountReadsNoFileAgain) {
  ShopFiles t;
  std::vector films{test::MakeFilm(1, "A"), test::MakeFilm(2, "B"), test::MakeFilm(0, "C"), test::MakeFilm(4, "D")};
  films[0].onHireTo = 5;
  SetText(films[0].returnDate, "18:0008/03/1998");
  films[1].onHireTo = 5;
  SetText(films[1].returnDate, "18:0001/03/1998");
  films[2].onHireTo = 5;  // deleted
  test::WriteRecordFile(t.File("film.dat"), films);
  std::vector members{test::MakeMember(5, "SMITH"), test::MakeMember(6, "JONES"), test::MakeMember(7, "BROWN")};
  members[0].transactionOpen = 2;
  members[2].transactionOpen = 2;
  test::WriteRecordFile(t.File("member.dat"), members);
  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));
  t.shop.config.dailyTakings[0] = 10;
  t.shop.config.dailyTakings[7] = 2.5f;
  // With both files gone, a count that went back to the disk could not reach these figures.
  std::filesystem::remove(t.File("film.dat"));
  std::filesystem::remove(t.File("member.dat"));

  StartUpActivityCounts(t.shop);
  EXPECT_TRUE(t.ui.messages.empty());
  EXPECT_EQ(t.shop.activity.filmsOnLoan, 2);
  EXPECT_EQ(t.shop.activity.overdueCount, 1);
  EXPECT_EQ(t.shop.activity.activeMembers, 2);
  EXPECT_FLOAT_EQ(t.shop.activity.currentWeekTakings, 10);
  EXPECT_FLOAT_EQ(t.shop.activity.lastWeekTakings, 2.5f);
  // As after a recount, the last record of each file is current.
  EXPECT_EQ(TextOf(t.shop.films.current.title), "D");
  EXPECT_EQ(TextOf(t.shop.members.current.surname), "BROWN");

  // Both files are missing, yet there is one message: the recount stops at the films and does not
  // go on to the members.
  EXPECT_FALSE(ActivityCounts(t.shop, t.ui));
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: film.dat, not present.");
}

// Files of many reads' length, numbers out of slot order and deleted records
// scattered: the same index, keys and counters as one pair per slot sorted.
TEST(StartUpCheck, ALargeFileLoadsAsPairsInSlotOrderSortedStably) {
  ShopFiles t;
  std::vector<MemberRecord> members;
  std::vector<FilmRecord> films;
  for (int slot = 0; slot < 700; ++slot) {
    // Every 13th slot is -1 and other multiples of 29 are 0. The rest are scattered without
    // repeats, since 7919 and 1000 share no factor: slot 1 gets 920, slot 2 gets 839.
    const int number = slot % 13 == 0 ? -1 : slot % 29 == 0 ? 0 : (slot * 7919) % 1000 + 1;
    // There are 676 different names, so the last slots repeat the first ones: slots 1 and 677 are
    // both BA.
    const std::string name{static_cast<char>('A' + slot % 26), static_cast<char>('A' + slot / 26 % 26)};
    members.push_back(test::MakeMember(number, name));
    films.push_back(test::MakeFilm(number, name));
    // A deleted number becomes a live one here: -1 gives 999 and 0 gives 1000. Many films
    // therefore share a number, and only a stable sort keeps them in slot order.
    films.push_back(test::MakeFilm(number + 1000, name));
  }
  test::WriteRecordFile(t.File("member.dat"), members);
  test::WriteRecordFile(t.File("film.dat"), films);
  ASSERT_TRUE(StartUpCheck(t.shop, t.ui));

  // Done after the files are written, so they still hold the zeros and the check has to turn them
  // into -1 itself.
  for (MemberRecord& m : members) m.number = m.number < 1 ? -1 : m.number;
  for (FilmRecord& f : films) f.number = f.number < 1 ? -1 : f.number;
  RecordFile<MemberRecord> expectedMembers;
  RecordFile<FilmRecord> expectedFilms;
  test::LoadIndex(expectedMembers, members);
  test::LoadIndex(expectedFilms, films);
  // A failed ASSERT leaves only this lambda, so the films are still compared when the members
  // differ. The size checks come first because the loops index both sides.
  auto same = [](const auto& loaded, const auto& expected) {
    ASSERT_EQ(loaded.index.pairs.size(), expected.index.pairs.size());
    for (std::size_t i = 0; i < loaded.index.pairs.size(); ++i) {
      EXPECT_EQ(loaded.index.pairs[i].number, expected.index.pairs[i].number) << i;
      EXPECT_EQ(loaded.index.pairs[i].slot, expected.index.pairs[i].slot) << i;
    }
    EXPECT_EQ(loaded.index.recordCount, expected.index.recordCount);
    EXPECT_EQ(loaded.index.deletedCount, expected.index.deletedCount);
    EXPECT_EQ(loaded.index.onSystemCount, expected.index.onSystemCount);
    ASSERT_EQ(loaded.keys.size(), expected.keys.size());
    for (std::size_t i = 0; i < loaded.keys.size(); ++i) {
      EXPECT_EQ(loaded.keys[i].first, expected.keys[i].first) << i;
      EXPECT_EQ(loaded.keys[i].second, expected.keys[i].second) << i;
    }
  };
  same(t.shop.members, expectedMembers);
  same(t.shop.films, expectedFilms);
}

}  // namespace
}  // namespace ct
