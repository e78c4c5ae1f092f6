// The member, film and stock record layouts, byte for byte: each record is
// filled field by field, its expected bytes are put together independently at
// the fields' file offsets, and the record goes through a file and back.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordIo.h"
#include "records/StockRecord.h"
#include "support/RecordWrites.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Holds the bytes a record is expected to have. A test sets each field and puts the same value in
// here at a literal offset, then ExpectRoundTrip compares the two before and after the trip
// through the file. The buffer starts as zeros, as the records do, so a byte no field claims must
// be zero on both sides. Taking the offsets from the struct instead would let a moved field move
// the expectation with it.
class ByteImage {
 public:
  explicit ByteImage(std::size_t size) : bytes_(size, '\0') {}
  void Int(std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The low byte goes first whatever the host's own order, so 0x01020304 becomes 04 03 02 01,
    // and -1 becomes four FF bytes. at() throws when an offset runs past the size given to the
    // constructor.
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  void Float(std::size_t offset, float value) { Int(offset, std::bit_cast<std::int32_t>(value)); }
  // Writes no terminator: the zeros already in the buffer stand for the rest of the field, so the
  // record must be zero behind its text as well.
  void Text(std::size_t offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) bytes_.at(offset + i) = text[i];
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

template <class Record>
std::string BytesOf(const Record& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Writes the record into slot 1 of a two-record file and reads it back.
template <class Record>
void ExpectRoundTrip(const Record& record, const ByteImage& image) {
  // String equality compares lengths too, so a sizeof that differs from the image's size fails
  // here, before a file is involved.
  ASSERT_EQ(BytesOf(record), image.bytes());
  test::TempDir dir;
  const auto file = dir.path() / "records.dat";
  // Both slots start with a byte other than zero, so that a write straying into slot 0 shows up.
  test::WriteFileBytes(file, std::string(2 * sizeof(Record), '\x5A'));
  ASSERT_TRUE(test::WriteRecordAt(file, 1, record).Ok());
  const std::string onDisk = test::ReadFileBytes(file);
  EXPECT_EQ(onDisk.substr(0, sizeof(Record)), std::string(sizeof(Record), '\x5A')) << "slot 0 untouched";
  // The substring runs to the end of the file, so a write that made it longer than two records
  // fails as well.
  EXPECT_EQ(onDisk.substr(sizeof(Record)), image.bytes());
  Record back{};
  ASSERT_TRUE(ReadRecordAt(file, 1, back).Ok());
  EXPECT_EQ(BytesOf(back), image.bytes());
}

TEST(RecordLayout, MemberRecordLiesAtItsFileOffsets) {
  MemberRecord m{};
  ByteImage image(838);
  m.number = 1234567;                 image.Int(0, 1234567);
  SetText(m.title, "MRS");            image.Text(4, "MRS");
  SetText(m.initial, "J.K");          image.Text(10, "J.K");
  SetText(m.surname, "SMITH");        image.Text(18, "SMITH");
  SetText(m.road, "12 HIGH STREET");  image.Text(48, "12 HIGH STREET");
  SetText(m.area, "EASTGATE");        image.Text(78, "EASTGATE");
  SetText(m.town, "CHESTER");         image.Text(108, "CHESTER");
  SetText(m.postcode, "CH1 1AA");     image.Text(138, "CH1 1AA");
  SetText(m.telephone, "01244 5555"); image.Text(148, "01244 5555");
  m.category = 1000;                  image.Int(168, 1000);
  SetText(m.pin, "4321");             image.Text(172, "4321");
  SetText(m.comment, "PAYS CASH");    image.Text(192, "PAYS CASH");
  SetText(m.creditCard, "VISA 4929"); image.Text(222, "VISA 4929");
  SetText(m.family1, "ANNE");         image.Text(262, "ANNE");
  SetText(m.family2, "TOM");          image.Text(292, "TOM");
  m.totalHired = 77;                  image.Int(322, 77);
  SetText(m.dateOfBirth, "N/A");      image.Text(326, "N/A");
  SetText(m.joinDate, "07/03/1998");  image.Text(338, "07/03/1998");
  // Time and date are joined without a separator, 15 characters in a 16-byte field: 350 + 16 is
  // 366, where the next stamp begins.
  SetText(m.lastUsed, "09:0507/03/1998");     image.Text(350, "09:0507/03/1998");
  SetText(m.lastReturned, "18:4501/02/1998"); image.Text(366, "18:4501/02/1998");
  // The arrays lie end to end with their neighbours: onHireFilms[9] is at 434 + 36 = 470 and ends
  // at 474, where reservedInts begins, and onHireDue ends at 674 + 160 = 834, the offset of
  // hasPicture. Each array counts from its own base value, so two that were swapped would not
  // match.
  for (int i = 0; i < 10; ++i) {
    m.lastItems[i] = 100 + i;         image.Int(382 + 4 * i, 100 + i);
    m.onHireFilms[i] = -(200 + i);    image.Int(434 + 4 * i, -(200 + i));
    m.reservedInts[i] = 300 + i;      image.Int(474 + 4 * i, 300 + i);
    const std::string out = Format("10:%02d07/03/1998", i);
    const std::string due = Format("11:%02d09/03/1998", i);
    SetText(m.onHireOut[i], out);     image.Text(514 + 16 * i, out);
    SetText(m.onHireDue[i], due);     image.Text(674 + 16 * i, due);
  }
  m.owed = -3.25f;                    image.Float(422, -3.25f);
  m.transactionTotal = 12.5f;         image.Float(426, 12.5f);
  m.transactionOpen = 2;              image.Int(430, 2);
  m.hasPicture = 1;                   image.Int(834, 1);
  ExpectRoundTrip(m, image);
}

TEST(RecordLayout, FilmRecordLiesAtItsFileOffsets) {
  FilmRecord f{};
  ByteImage image(171);
  f.number = -1;                               image.Int(0, -1);
  SetText(f.title, "THE GREAT ESCAPE");        image.Text(4, "THE GREAT ESCAPE");
  SetText(f.category, "DRA");                  image.Text(39, "DRA");
  SetText(f.certificate, "PG");                image.Text(43, "PG");
  SetText(f.supplier, "WBR");                  image.Text(46, "WBR");
  SetText(f.actor, "STEVE HILL");              image.Text(50, "STEVE HILL");
  SetText(f.director, "J STURGES");            image.Text(70, "J STURGES");
  SetText(f.format, "VHS");                    image.Text(90, "VHS");
  f.chargeBand = 8;                            image.Int(96, 8);
  SetText(f.datePurchased, "01/12/1997");      image.Text(100, "01/12/1997");
  // Offset 111 is not a multiple of four, so this float and the numbers behind it sit where the
  // image has them only while the struct is packed.
  f.cost = 19.99f;                             image.Float(111, 19.99f);
  f.rentalCount = 0x01020304;                  image.Int(115, 0x01020304);
  f.totalRevenue = 250.75f;                    image.Float(119, 250.75f);
  SetText(f.lastHireDate, "09:0507/03/1998");  image.Text(123, "09:0507/03/1998");
  f.onHireTo = 4242;                           image.Int(139, 4242);
  SetText(f.returnDate, "10:0008/03/1998");    image.Text(143, "10:0008/03/1998");
  for (int i = 0; i < 3; ++i) {
    f.lastHiredBy[i] = 70000 + i;              image.Int(159 + 4 * i, 70000 + i);
  }
  ExpectRoundTrip(f, image);
}

TEST(RecordLayout, StockRecordLiesAtItsFileOffsets) {
  StockRecord s{};
  ByteImage image(62);
  s.number = 2000000000;                       image.Int(0, 2000000000);
  SetText(s.description, "BLANK TAPE E180");   image.Text(4, "BLANK TAPE E180");
  // The description takes 42 bytes, from 4 to 46, which puts this number off a four-byte boundary
  // too.
  s.quantity = 48;                             image.Int(46, 48);
  s.reorderQuantity = 12;                      image.Int(50, 12);
  s.cost = 1.1f;                               image.Float(54, 1.1f);
  s.price = 2.49f;                             image.Float(58, 2.49f);
  ExpectRoundTrip(s, image);
}

}  // namespace
}  // namespace ct
