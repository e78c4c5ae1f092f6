/*
 * Checks the commands that work on whole files: the file reset, the directory that a backup
 * offers, and the copy that replaces a file in one step. The reset tests start from a shop whose
 * files hold repeated numbers and an open hire, then compare the indexes in memory and the bytes
 * on disk with a fresh load, with the state before, or with a run that met no fault. The copy
 * tests block one side at a time and look at what is left at the target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/AtomicCopy.h"
#include "core/Journal.h"
#include "data/Backup.h"
#include "records/RecordIndex.h"
#include "shell/FileReset.h"
#include "shell/RecordFileLoad.h"
#include "shop/Settings.h"
#include "support/Faults.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// A shop with something for the reset to clean: film 3 and member 5 each appear twice, and film 3
// is on hire to member 5. The files must be written before the loads, which build the indexes from
// them.
struct ResetShop : test::TestShop {
  ResetShop() {
    FilmRecord onHire = test::MakeFilm(3, "JAWS");
    // The hire is recorded on both sides, here and in the member's onHireFilms, so the reset has
    // to clear the film and the member alike.
    onHire.onHireTo = 5;
    test::WriteRecordFile(File("film.dat"), std::vector{onHire, test::MakeFilm(1, "ALIENS"), test::MakeFilm(3, "JAWS 2")});
    MemberRecord renting = test::MakeMember(5, "SMITH");
    renting.transactionOpen = 2;
    renting.onHireFilms[0] = 3;
    test::WriteRecordFile(File("member.dat"), std::vector{renting, test::MakeMember(5, "SMYTHE"), test::MakeMember(2, "JONES")});
    test::WriteRecordFile(File("mans.dat"), std::vector{test::MakeStockLine(1, "POPCORN"), test::MakeStockLine(2, "CRISPS")});
    // EXPECT rather than ASSERT, because ASSERT returns from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(LoadFilmFile(shop, ui) && LoadMemberFile(shop, ui) && LoadStockFile(shop, ui));
    // Answers for the questions the reset asks, set after the loads so that the loads cannot use
    // them up.
    ui.replies = {Reply::Ok, Reply::Ok};
  }
};

template <class Record>
void ExpectSameIndex(const RecordFile<Record>& a, const RecordFile<Record>& b) {
  // The sizes are asserted first, as the loop indexes both lists by the length of one. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(a.index.pairs.size(), b.index.pairs.size());
  for (std::size_t i = 0; i < a.index.pairs.size(); ++i) {
    EXPECT_EQ(a.index.pairs[i].number, b.index.pairs[i].number);
    EXPECT_EQ(a.index.pairs[i].slot, b.index.pairs[i].slot);
  }
  EXPECT_EQ(a.index.recordCount, b.index.recordCount);
  EXPECT_EQ(a.index.deletedCount, b.index.deletedCount);
  EXPECT_EQ(a.index.onSystemCount, b.index.onSystemCount);
  ASSERT_EQ(a.keys.size(), b.keys.size());
  for (std::size_t i = 0; i < a.keys.size(); ++i) {
    EXPECT_EQ(a.keys[i].first, b.keys[i].first);
    EXPECT_EQ(a.keys[i].second, b.keys[i].second);
  }
}

TEST(FileReset, LeavesTheShopAsAStartUpOnTheCleanedFilesWould) {
  ResetShop reset;
  FileReset(reset.shop, reset.ui);
  ASSERT_FALSE(reset.ui.messages.empty());
  EXPECT_EQ(reset.ui.messages.back().text, "Complete.");
  EXPECT_FALSE(reset.shop.endRequested);

  // A second shop loads copies of the files the reset left behind. If its indexes match those the
  // first shop holds in memory, the reset has updated memory and disk alike.
  test::TestShop fresh;
  for (const char* name : {"film.dat", "member.dat", "mans.dat"})
    std::filesystem::copy_file(reset.File(name), fresh.File(name));
  ASSERT_TRUE(LoadFilmFile(fresh.shop, fresh.ui) && LoadMemberFile(fresh.shop, fresh.ui) &&
              LoadStockFile(fresh.shop, fresh.ui));
  ExpectSameIndex(reset.shop.films, fresh.shop.films);
  ExpectSameIndex(reset.shop.members, fresh.shop.members);
  ExpectSameIndex(reset.shop.stock, fresh.shop.stock);

  // The second 3 and the second 5 are deleted; the first keep their numbers.
  EXPECT_EQ(reset.shop.films.index.deletedCount, 1);
  EXPECT_EQ(reset.shop.members.index.deletedCount, 1);
  // FindEntry gives a position in the index, and the pair there gives the record's slot in the
  // file. Number 3 stood in slots 0 and 2, so slot 0 means that the first, "JAWS", kept it.
  EXPECT_EQ(reset.shop.films.index.pairs[FindEntry(reset.shop.films.index, 3).position].slot, 0);
  EXPECT_EQ(reset.shop.members.index.pairs[FindEntry(reset.shop.members.index, 5).position].slot, 0);
  // The next stock line is number 1; nothing is on hire any more.
  EXPECT_EQ(LowestFreeNumber(reset.shop.stock.index), 1);
  EXPECT_EQ(reset.shop.stock.index.recordCount, 1);
  EXPECT_EQ(reset.shop.activity.activeMembers, 0);
  EXPECT_EQ(reset.shop.activity.filmsOnLoan, 0);
}

// The reset is one unit: a broken film file stops it before any file is
// touched, and the shop runs on with its indexes as they were.
TEST(FileReset, ABrokenFilmFileStopsItWithNothingChanged) {
  ResetShop reset;
  // Broken only after the shop has loaded, so the indexes in memory come from the good file and
  // the reset is the first to meet the bad one.
  test::WriteFileBytes(reset.File("film.dat"), std::string(172, '\0'));
  std::vector<std::string> before;
  // film.dat is left out because the test has changed it itself.
  for (const char* name : {"member.dat", "ct.cfg", "resn.dat", "mans.dat"})
    before.push_back(test::ReadFileBytes(reset.File(name)));
  const std::size_t memberPairs = reset.shop.members.index.pairs.size();
  const float takings = reset.shop.config.takingsToday;
  FileReset(reset.shop, reset.ui);
  ASSERT_FALSE(reset.ui.messages.empty());
  EXPECT_EQ(reset.ui.messages.back().text, "Data file: film.dat, corrupt.");
  EXPECT_EQ(reset.ui.messages.back().caption, "Fatal error");
  // Despite the caption, the shop is not asked to close.
  EXPECT_FALSE(reset.shop.endRequested);
  EXPECT_EQ(reset.shop.members.index.pairs.size(), memberPairs);
  EXPECT_EQ(reset.shop.config.takingsToday, takings);
  std::vector<std::string> after;
  for (const char* name : {"member.dat", "ct.cfg", "resn.dat", "mans.dat"})
    after.push_back(test::ReadFileBytes(reset.File(name)));
  EXPECT_EQ(after, before);
}

TEST(FileReset, AFailingDiskLeavesEveryFileOldOrEveryFileNew) {
  const char* files[] = {"ct.cfg", "resn.dat", "mans.dat", "film.dat", "member.dat"};
  const auto snapshot = [&](const test::TestShop& s) {
    std::vector<std::string> bytes;
    for (const char* f : files) bytes.push_back(test::ReadFileBytes(s.File(f)));
    return bytes;
  };
  // One run without a fault gives the two states allowed. Each ResetShop writes the same records,
  // so bytes from one shop can be compared with those from another.
  std::vector<std::string> before, after;
  {
    ResetShop reset;
    before = snapshot(reset);
    FileReset(reset.shop, reset.ui);
    after = snapshot(reset);
  }
  // Each pass fails a later write, to stop the reset at a different point. If a number lies past
  // the last write, the fault is never met and the files are simply new.
  for (long at = 1; at <= 12; ++at) {
    SCOPED_TRACE(at);
    ResetShop reset;
    {
      // The fault lives only in this block, so the recovery below works on a sound disk.
      test::DiskFault failing(at, EIO);
      FileReset(reset.shop, reset.ui);
    }
    // Stands for the next start: a new journal on the same directory finishes or drops what was
    // interrupted. Only after this must the files agree with each other.
    Journal restarted(reset.dir.path());
    restarted.Recover();
    const std::vector<std::string> now = snapshot(reset);
    // The lists are compared whole, so one new file among four old ones matches neither.
    EXPECT_TRUE(now == before || now == after);
  }
}

TEST(Backup, OffersTheLastDirectoryElseABackupFolderBesideTheShop) {
  test::TestShop shop;
  Backup(shop.shop, shop.ui);  // cancelled at the question
  ASSERT_EQ(shop.ui.prompts.size(), 1u);

  // Keeps the text offered and then cancels, so no backup is made.
  struct InitialUi : test::RecordingUi {
    std::string initial;
    std::optional<std::string> Prompt(std::string_view, std::string_view offered) override {
      initial = offered;
      return std::nullopt;
    }
  } ui;
  Backup(shop.shop, ui);
  // The offer is made from the resolved path, so the expected one must be too, or a temporary
  // directory reached through a symbolic link would not match.
  const std::filesystem::path shopDir = std::filesystem::canonical(shop.dir.path());
  EXPECT_EQ(ui.initial, (shopDir.parent_path() / "backup").string());
  shop.shop.settings.Set(kBackupDirectoryKey, "/media/usb/Shop");
  Backup(shop.shop, ui);
  EXPECT_EQ(ui.initial, "/media/usb/Shop");
}

TEST(AtomicCopy, AFailedCopyLeavesThePreviousCopyWhole) {
  test::TempDir dir;
  const auto source = dir.path() / "film.dat", target = dir.path() / "copy.dat";
  test::WriteFileBytes(source, "new bytes");
  test::WriteFileBytes(target, "old copy");
  // The file beside the target cannot be made: the old copy stays.
  std::filesystem::create_directory(dir.path() / "copy.dat.new");
  const Status blocked = CopyFileAtomically(source, target);
  EXPECT_FALSE(blocked);
  // The copy is first made under the target's name with ".new" added, so a failure there never
  // touches the target.
  EXPECT_EQ(blocked.Path(), dir.path() / "copy.dat.new") << "the target's side failed";
  EXPECT_EQ(test::ReadFileBytes(target), "old copy");
  // If this directory stayed, it would block the last copy as well.
  std::filesystem::remove(dir.path() / "copy.dat.new");

  // The status names the operation and the path, which is how a caller can tell a missing source
  // from a target that cannot be written.
  const Status missing = CopyFileAtomically(dir.path() / "missing", target);
  EXPECT_TRUE(missing.IsNotFound() && missing.Operation() == FileOp::Open && missing.Path() == dir.path() / "missing")
      << "the source did not open";
  EXPECT_EQ(test::ReadFileBytes(target), "old copy");
  EXPECT_TRUE(CopyFileAtomically(source, target).Ok());
  EXPECT_EQ(test::ReadFileBytes(target), "new bytes");
  // A copy that succeeds leaves no working file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "copy.dat.new"));
}

}  // namespace
}  // namespace ct
