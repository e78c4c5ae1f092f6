#include <gtest/gtest.h>

#include "core/AtomicFile.h"
#include "core/FixedText.h"
#include "reservations/ReservationFile.h"
#include "support/ReservationImages.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Fields of the packed records are compared as copies (`+field`): the
// assertions take their arguments by reference, and a field may be unaligned.

using test::RecordOf;
using test::ReservationRecordImage;

// Each empty record is built with its own day number, so the thirty records are not
// interchangeable.
std::string EmptyBook() {
  std::string book;
  for (int day = 0; day < 30; ++day) book += ReservationRecordImage(day, {});
  return book;
}

// Copies the whole packed record, so a comparison also covers the spare field and the bytes behind
// the end of each text.
std::string BufferBytes(const ReservationDay& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A failed ASSERT leaves only this helper, before messages[0] is touched; the calling test carries
// on.
void ExpectProblem(const test::RecordingUi& ui) {
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: resn.dat.");
  EXPECT_EQ(ui.messages[0].caption, "Problem");
}

TEST(ReservationFile, ADayIsReadWithEveryFieldAtItsOffset) {
  test::TestShop t;
  const std::string book = test::ReservationBookImage();
  test::WriteFileBytes(t.File("resn.dat"), book);

  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 5));
  const ReservationDay& r = t.shop.reservation;
  EXPECT_EQ(+r.day, 5);
  EXPECT_EQ(+r.count, 2);
  EXPECT_EQ(+r.spare, 77);
  EXPECT_EQ(+r.slotState[0], 2);
  EXPECT_EQ(+r.slotState[1], 2);
  EXPECT_EQ(+r.slotState[2], 0);
  EXPECT_EQ(TextOf(r.memberText[0]), "MEMBER 5-0");
  EXPECT_EQ(TextOf(r.memberText[1]), "MEMBER 5-1");
  EXPECT_EQ(TextOf(r.filmText[1]), "FILM 5");
  // The field checks above say which offset is wrong; this one also catches fields and slots they
  // do not name.
  EXPECT_EQ(BufferBytes(r), RecordOf(book, 5));
}

// A save writes the buffer over its own record and leaves every other byte.
TEST(ReservationFile, ASaveTouchesOnlyItsRecord) {
  test::TestShop t;
  std::string book = test::ReservationBookImage();
  test::WriteFileBytes(t.File("resn.dat"), book);
  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 4));
  // Day 4 is read first so that a save going to an earlier day, and not to the last one read,
  // would show up.
  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 7));

  ReservationDay& r = t.shop.reservation;
  r.slotState[1] = ReservationDay::kOccupied;
  SetText(r.memberText[1], "JOHN SMITH 12 HIGH STREET");
  SetText(r.filmText[1], "BATMAN");
  r.count = 2;
  ASSERT_TRUE(SaveReservationDay(t.shop, t.ui));

  const std::string saved = test::ReadFileBytes(t.File("resn.dat"));
  std::string expected = RecordOf(book, 7);
  // Slot states are four bytes each behind the day number, so slot 1 lies at offset 8; kOccupied
  // has to be stored as 2.
  test::PutInt32(expected, 4 + 4, 2);
  // Texts are 30 bytes wide, which puts slot 1 at 842. The 25 characters are followed by 5 NULs,
  // so SetText must clear whatever is left of the longer field.
  expected.replace(812 + 30, 30, std::string("JOHN SMITH 12 HIGH STREET").append(5, '\0'));
  expected.replace(6872 + 30, 30, std::string("BATMAN").append(24, '\0'));
  test::PutInt32(expected, 804, 2);
  book.replace(7 * test::kReservationRecordSize, test::kReservationRecordSize, expected);
  EXPECT_EQ(saved, book);
  EXPECT_TRUE(t.ui.messages.empty());
}

// A damaged stored position cannot send a later save to another day, and a
// record the file does not hold reads as empty.
TEST(ReservationFile, TheBufferAlwaysBelongsToTheDayRead) {
  test::TestShop t;
  std::string book = test::ReservationBookImage();
  test::PutInt32(book, 2 * test::kReservationRecordSize, 9);
  // The cut at 900 falls behind member texts 0 and 1, which end at 872, and before the film texts,
  // which start at 6872. Those two members must survive while the films read as empty.
  test::WriteFileBytes(t.File("resn.dat"), book.substr(0, 2 * test::kReservationRecordSize + 900));

  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 2));  // damaged position, cut inside the member texts
  const ReservationDay& r = t.shop.reservation;
  EXPECT_EQ(+r.day, 2);
  EXPECT_EQ(+r.count, 2);
  EXPECT_EQ(TextOf(r.memberText[1]), "MEMBER 2-1");
  EXPECT_EQ(TextOf(r.filmText[0]), "");
  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 20));
  // Day 20 lies wholly behind the end of the file. The read still succeeds, and nothing of day 2
  // may stay in the buffer.
  EXPECT_EQ(BufferBytes(t.shop.reservation), ReservationRecordImage(20, {}));
}

// A save writes only what differs from the day the file holds; a day the
// file holds in part is written whole, so the file ends with every byte of it.
TEST(ReservationFile, ADayCutShortIsSavedWhole) {
  test::TestShop t;
  const std::string book = test::ReservationBookImage();
  test::WriteFileBytes(t.File("resn.dat"), book.substr(0, 2 * test::kReservationRecordSize + 900));
  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 2));
  SetText(t.shop.reservation.filmText[1], "BATMAN");
  ASSERT_TRUE(SaveReservationDay(t.shop, t.ui));

  const std::string saved = test::ReadFileBytes(t.File("resn.dat"));
  ASSERT_EQ(saved.size(), 3 * test::kReservationRecordSize);
  EXPECT_EQ(saved.substr(0, 2 * test::kReservationRecordSize), book.substr(0, 2 * test::kReservationRecordSize));
  EXPECT_EQ(RecordOf(saved, 2), BufferBytes(t.shop.reservation));
}

// A fresh shop for each call keeps the messages apart, since ExpectProblem wants exactly one.
TEST(ReservationFile, AMissingFileIsAProblemForReadSaveAndRotation) {
  {
    test::TestShop t;
    EXPECT_FALSE(ReadReservationDay(t.shop, t.ui, 0));
    ExpectProblem(t.ui);
  }
  {
    test::TestShop t;
    EXPECT_FALSE(SaveReservationDay(t.shop, t.ui));
    ExpectProblem(t.ui);
    // A save must not create the book, which would otherwise consist of a single day's data.
    EXPECT_FALSE(std::filesystem::exists(t.File("resn.dat")));
  }
  {
    test::TestShop t;
    EXPECT_FALSE(RotateReservationDays(t.shop, t.ui, 3));
    ExpectProblem(t.ui);
  }
}

TEST(ReservationFile, CreateMakesThirtyEmptyDaysAndEmptiesTheBuffer) {
  test::TestShop t;
  // The extra bytes make the old file longer than thirty records, so creating must replace it and
  // not just overwrite its start.
  test::WriteFileBytes(t.File("resn.dat"), test::ReservationBookImage() + "trailing");
  ASSERT_TRUE(ReadReservationDay(t.shop, t.ui, 8));

  ASSERT_TRUE(CreateReservationFile(t.shop, t.ui));
  EXPECT_EQ(test::ReadFileBytes(t.File("resn.dat")), EmptyBook());
  // The buffer goes from day 8 back to an empty day 0, so a save after this cannot carry old
  // reservations into the new book.
  EXPECT_EQ(BufferBytes(t.shop.reservation), ReservationRecordImage(0, {}));
  EXPECT_TRUE(t.ui.messages.empty());
}

TEST(ReservationFile, AFailedCreateKeepsTheOldBook) {
  test::TestShop t;
  const std::string book = test::ReservationBookImage();
  test::WriteFileBytes(t.File("resn.dat"), book);
  {
    // The block limits the fault to the create call; the object is gone before the file is read
    // back.
    test::DiskFault full;
    EXPECT_FALSE(CreateReservationFile(t.shop, t.ui));
  }
  ExpectProblem(t.ui);
  EXPECT_EQ(test::ReadFileBytes(t.File("resn.dat")), book);
}

// Record i moves to i - n with its position renumbered, byte for byte; days
// 28 and 29 are not carried over and the far end is empty.
TEST(ReservationFile, RotationMovesTheDaysOn) {
  // With 27 only record 27 survives, as day 0; 28 is the first shift that empties the whole book,
  // and 40 exceeds the number of records.
  for (int n : {1, 3, 27, 28, 40}) {
    SCOPED_TRACE(n);
    test::TestShop t;
    const std::string book = test::ReservationBookImage();
    test::WriteFileBytes(t.File("resn.dat"), book);

    ASSERT_TRUE(RotateReservationDays(t.shop, t.ui, n));
    const std::string rotated = test::ReadFileBytes(t.File("resn.dat"));
    ASSERT_EQ(rotated.size(), 30 * test::kReservationRecordSize);
    for (int day = 0; day < 30; ++day) {
      std::string expected = ReservationRecordImage(day, {});
      // For n = 3, day 24 takes old record 27, while day 25 would need record 28 and so stays
      // empty.
      if (day + n < 28) {
        expected = RecordOf(book, day + n);
        test::PutInt32(expected, 0, day);
      }
      EXPECT_EQ(RecordOf(rotated, day), expected) << "day " << day;
    }
    EXPECT_TRUE(t.ui.messages.empty());
    // The temporary file used for replacing the book must not be left behind.
    EXPECT_FALSE(std::filesystem::exists(ReplacementPath(t.File("resn.dat"))));
  }
}

}  // namespace
}  // namespace ct
