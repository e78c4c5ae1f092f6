/*
 * Pins the byte layout of "ct.cfg" and the behaviour of its load and save. A helper builds a full
 * image with a known value at each named offset. The tests write that image to a test shop's file,
 * load it into the config block, and compare either the fields or the bytes saved back. The
 * remaining tests cover a file that is too short, one that is missing, and a save that the disk
 * refuses.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/AtomicFile.h"
#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "data/ConfigFile.h"
#include "support/FieldBytes.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Fields of the packed records are compared as copies (`+field`): the
// assertions take their arguments by reference, and a field may be unaligned.

using test::PutChars;
using test::PutFloat;
using test::PutInt32;

constexpr std::size_t kBlockSize = 2870;

// A whole "ct.cfg" image: a pattern in every byte, with each named field then
// written at its offset.
std::string ConfigImage() {
  // The pattern stays in the bytes no field covers, so a save that cleared or dropped reserved
  // bytes would show.
  std::string b = test::PatternBytes(kBlockSize);
  // The explicit length of 6 includes the closing zero. Without it the pattern byte would follow
  // "18:10" directly and the text would not end there.
  PutChars(b, 0, std::string_view("18:10\0", 6));
  // Nine codes of three letters without separators or a closing zero: code i starts at 9 + 3 * i,
  // so the last, THR, is at 33.
  PutChars(b, 9, "ADUCOMDRAEDUHORMUSSCISPOTHR");
  // Bands count from 1, so band 1 is at offset 40 and band 9 at 72, right before the next field at
  // 76.
  for (int band = 1; band <= 9; ++band) PutInt32(b, 36 + 4 * band, 100 + band);
  PutInt32(b, 76, 7);
  PutFloat(b, 80, 12.5f);
  PutFloat(b, 84, 3.25f);
  PutInt32(b, 88, 11);
  for (int i = 0; i < 18; ++i) PutInt32(b, 96 + 4 * i, 1000 + i);
  PutInt32(b, 168, 13);
  for (int i = 0; i < 18; ++i) PutInt32(b, 176 + 4 * i, 2000 + i);
  // Stored as minute, hour, day, month, year: 17:30 on 6 March 1998.
  const int switchOff[5] = {30, 17, 6, 3, 1998};
  const int backup[5] = {45, 12, 1, 2, 1997};
  for (int i = 0; i < 5; ++i) PutInt32(b, 248 + 4 * i, switchOff[i]);
  for (int i = 0; i < 5; ++i) PutInt32(b, 288 + 4 * i, backup[i]);
  // Four adjacent tables of ten, each with its own range of values, so that a mix-up between
  // tables or entries shows.
  for (int i = 0; i < 10; ++i) {
    PutInt32(b, 488 + 4 * i, 10 + i);
    PutInt32(b, 528 + 4 * i, 20 + i);
    PutInt32(b, 568 + 4 * i, 30 + i);
    PutInt32(b, 608 + 4 * i, 40 + i);
  }
  PutInt32(b, 648, 14);
  PutInt32(b, 652, 15);
  PutInt32(b, 656, 3);
  PutInt32(b, 660, 1);
  PutInt32(b, 672, 7);
  PutInt32(b, 680, 1);
  PutInt32(b, 684, 1);
  PutInt32(b, 688, 4);
  PutInt32(b, 888, 12345);
  PutInt32(b, 892, 2);
  PutChars(b, 896, "ABCD");
  // 902 is not a multiple of 4, so this field and those after it are unaligned in the packed
  // block.
  PutInt32(b, 902, 5);
  PutInt32(b, 906, 6);
  // 401 floats fill offsets 950 to 2553. Multiples of 0.5 are exact in a float, which allows plain
  // equality in the checks.
  for (int k = 0; k < 401; ++k) PutFloat(b, 950 + 4 * k, 0.5f * static_cast<float>(k));
  return b;
}

TEST(ConfigBlock, EveryFieldIsReadAtItsOffsetAndTheBlockSavesByteForByte) {
  test::TestShop t;
  const std::string image = ConfigImage();
  test::WriteFileBytes(t.File("ct.cfg"), image);

  ASSERT_TRUE(LoadConfigBlock(t.shop, t.ui));
  const ConfigBlock& c = t.shop.config;
  EXPECT_EQ(TextOf(c.returnDeadline), "18:10");
  // The length must be given, as the codes run into each other without a closing zero.
  EXPECT_EQ(std::string_view(c.categoryCodes[0], 3), "ADU");
  EXPECT_EQ(std::string_view(c.categoryCodes[8], 3), "THR");
  // The array counts from 0, the bands from 1.
  for (int band = 1; band <= 9; ++band) EXPECT_EQ(+c.bandPrices[band - 1], 100 + band);
  EXPECT_EQ(+c.lastRunDay, 7);
  EXPECT_EQ(+c.takingsToday, 12.5f);
  EXPECT_EQ(+c.takingsYesterday, 3.25f);
  EXPECT_EQ(+c.returnsToday, 11);
  EXPECT_EQ(+c.rentalsToday, 13);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(+c.recentReturns[i], 1000 + i);
    EXPECT_EQ(+c.recentRentals[i], 2000 + i);
  }
  EXPECT_EQ(+c.switchOffTime.minute, 30);
  EXPECT_EQ(+c.switchOffTime.hour, 17);
  EXPECT_EQ(+c.switchOffTime.day, 6);
  EXPECT_EQ(+c.switchOffTime.month, 3);
  EXPECT_EQ(+c.switchOffTime.year, 1998);
  EXPECT_EQ(+c.backupTime.minute, 45);
  EXPECT_EQ(+c.backupTime.year, 1997);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(+c.bandRentalsToday[i], 10 + i);
    EXPECT_EQ(+c.bandRentalsMonth[i], 20 + i);
    EXPECT_EQ(+c.categoryRentalsToday[i], 30 + i);
    EXPECT_EQ(+c.categoryRentalsMonth[i], 40 + i);
  }
  EXPECT_EQ(+c.rentalsYesterday, 14);
  EXPECT_EQ(+c.returnsYesterday, 15);
  EXPECT_EQ(+c.defaultRentalDays, 3);
  EXPECT_EQ(+c.newSearches, 1);
  EXPECT_EQ(+c.tillOpenChar, 7);
  EXPECT_EQ(+c.tillPort, 1);
  EXPECT_EQ(+c.noDayMultiply, 1);
  EXPECT_EQ(+c.newMembersToday, 4);
  EXPECT_EQ(+c.transactionNumber, 12345);
  EXPECT_EQ(+c.returnAll, 2);
  EXPECT_EQ(std::string_view(c.password, 4), "ABCD");
  EXPECT_EQ(+c.passwordAttempts, 5);
  EXPECT_EQ(+c.passwordEntries, 6);
  for (int k = 0; k < 401; ++k) EXPECT_EQ(+c.dailyTakings[k], 0.5f * static_cast<float>(k));

  // The reserved bytes still hold the pattern, so the saved file is the same file.
  ASSERT_TRUE(SaveConfigBlock(t.shop, t.ui));
  EXPECT_EQ(test::ReadFileBytes(t.File("ct.cfg")), image);
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST(ConfigBlock, AChangedFieldReachesItsOffsetAndNothingElse) {
  test::TestShop t;
  std::string image = ConfigImage();
  test::WriteFileBytes(t.File("ct.cfg"), image);
  ASSERT_TRUE(LoadConfigBlock(t.shop, t.ui));

  t.shop.config.takingsToday += 2.5f;
  t.shop.config.dailyTakings[400] = 9.75f;
  ASSERT_TRUE(SaveConfigBlock(t.shop, t.ui));

  // 12.5 + 2.5 is exactly 15. The second change is to the last history entry, at 950 + 1600 =
  // 2550, so both ends of the float fields are covered.
  PutFloat(image, 80, 15.0f);
  PutFloat(image, 950 + 4 * 400, 9.75f);
  EXPECT_EQ(test::ReadFileBytes(t.File("ct.cfg")), image);
}

TEST(ConfigBlock, AShortFileIsReadAsFarAsItGoesAndTheRestIsZero) {
  test::TestShop t;
  // The cut at 100 falls just after the first entry of recentReturns, which begins at 96.
  const std::string part = ConfigImage().substr(0, 100);
  test::WriteFileBytes(t.File("ct.cfg"), part);
  // Fills the block with a non-zero byte first, so that anything the load leaves untouched would
  // appear in the saved file in place of zeros.
  std::memset(&t.shop.config, 0xAB, sizeof(ConfigBlock));

  ASSERT_TRUE(LoadConfigBlock(t.shop, t.ui));
  ASSERT_TRUE(SaveConfigBlock(t.shop, t.ui));
  // The save writes the full block size, so the 100-byte file grows to 2870 bytes.
  EXPECT_EQ(test::ReadFileBytes(t.File("ct.cfg")), part + std::string(kBlockSize - 100, '\0'));
}

TEST(ConfigBlock, AMissingFileIsFatal) {
  test::TestShop t;
  EXPECT_FALSE(LoadConfigBlock(t.shop, t.ui));
  // Stops here if there is no message, because the next lines index the first one.
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: ct.cfg, not present.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(t.ui.messages[0].buttons, MessageButtons::Ok);
}

// The disk refuses the save: the old file stays whole, the block in memory
// keeps its changes, and the saver's message shows.
TEST(ConfigBlock, AFailedSaveKeepsTheOldFileAndReportsBySaver) {
  // The saver passed to SaveConfigBlock selects only the wording: a file reset reports the same
  // text as a missing file.
  struct Case {
    ConfigSaver saver;
    const char* text;
    const char* caption;
  };
  for (const Case& c : {Case{ConfigSaver::Routine, "CT.CFG", "Problem"},
                        Case{ConfigSaver::FileReset, "Data file: ct.cfg, not present.", "Fatal error"}}) {
    test::TestShop t;
    const std::string image = ConfigImage();
    test::WriteFileBytes(t.File("ct.cfg"), image);
    ASSERT_TRUE(LoadConfigBlock(t.shop, t.ui));
    t.shop.config.rentalsToday = 99;
    {
      // The inner braces end the fault's life right after the save, so the file is read back
      // without it.
      test::DiskFault full;
      EXPECT_FALSE(SaveConfigBlock(t.shop, t.ui, c.saver));
    }
    EXPECT_EQ(test::ReadFileBytes(t.File("ct.cfg")), image);
    EXPECT_EQ(+t.shop.config.rentalsToday, 99);
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, c.text);
    EXPECT_EQ(t.ui.messages[0].caption, c.caption);
    EXPECT_EQ(t.ui.messages[0].buttons, MessageButtons::Ok);
  }
}

}  // namespace
}  // namespace ct
