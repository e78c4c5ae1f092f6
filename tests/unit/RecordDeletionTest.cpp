// Deleting the current member or film: what the file and the index hold
// afterwards, and that a failed write changes neither.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/RecordDeletion.h"
#include "data/RecordStore.h"
#include "support/RecordFixtures.h"
#include "support/RecordKindsUnderTest.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Runs the same tests on the member file and the film file; Kind supplies the record type, the
// file name, the look-up and the expected messages.
template <class Kind>
class RecordDeletionTest : public ::testing::Test {
 protected:
  using Record = typename Kind::Record;

  // Number n lies in slot n - 1. The failure test calls this again to rebuild file and index
  // between its cases.
  void SetUp() override {
    test::WriteAndLoad(path, file, {Kind::Make(1, "SMITH"), Kind::Make(2, "JONES"), Kind::Make(3, "BROWN")});
  }

  std::string FileBytes() const { return test::ReadFileBytes(path); }

  // The shop has to be declared first, because the two members below are initialised from it.
  test::TestShop t;
  RecordFile<Record>& file = Kind::Of(t.shop);
  std::filesystem::path path = t.File(Kind::kFile);
};

class KindNames {
 public:
  template <class Kind>
  static std::string GetName(int) {
    return std::string(Kind::kFile);
  }
};
using Kinds = ::testing::Types<test::Members, test::Films>;
TYPED_TEST_SUITE(RecordDeletionTest, Kinds, KindNames);

TYPED_TEST(RecordDeletionTest, WritesTheRecordBackDeletedAndQueuesItsSlot) {
  auto& file = this->file;
  // Deletion works on the current record, so the look-up has to come first to load number 2.
  ASSERT_EQ(TypeParam::Find(this->t.shop, this->t.ui, 2), 2);
  const std::string before = this->FileBytes();

  ASSERT_TRUE(DeleteCurrentRecord(this->t.shop, this->t.ui, file));

  // Only the number and the first two name characters change; "NES" stays.
  std::string expected = before;
  // Number 2 is in slot 1, so its bytes start one record length into the file.
  const std::size_t at = sizeof(typename TypeParam::Record);
  // The name starts at byte 18 in a member record and at byte 4 in a film record.
  const std::size_t name = std::is_same_v<typename TypeParam::Record, MemberRecord> ? 18 : 4;
  // A deleted record carries the number -1, which is four FF bytes on disk.
  expected.replace(at, 4, "\xff\xff\xff\xff");
  expected.replace(at + name, 2, std::string(2, '\0'));
  EXPECT_EQ(this->FileBytes(), expected);
  EXPECT_TRUE(this->t.ui.messages.empty());

  EXPECT_FALSE(FindEntry(file.index, 2).found);
  EXPECT_TRUE(FindEntry(file.index, 1).found);
  EXPECT_TRUE(FindEntry(file.index, 3).found);
  EXPECT_EQ(file.index.deletedCount, 1);
  EXPECT_EQ(file.index.onSystemCount, 2);
  // The slot stays in the file, so the record count remains 3 while one record moves from the live
  // count to the deleted count.
  EXPECT_EQ(file.index.recordCount, 3);
  EXPECT_EQ(file.keys[1].first, '\0');
  EXPECT_EQ(NewRecordSlot(file.index), 1);
  EXPECT_EQ(file.current.number, -1);
}

// Both cases fail at the file step, and the index, the sort keys and the current record must then
// still describe a live number 2.
TYPED_TEST(RecordDeletionTest, AFailedWriteLeavesFileIndexAndRecord) {
  auto& file = this->file;
  const std::string deletedWriteFailed = "Not able to write " + std::string(TypeParam::kFile);
  struct Case {
    const char* what;
    void (*breakFile)(const std::filesystem::path&);
    std::string_view text, caption;
  } cases[] = {
      {"file missing", [](const std::filesystem::path& p) { std::filesystem::remove(p); },
       TypeParam::kNotPresent, "Fatal error"},
      {"disk full", [](const std::filesystem::path&) { InjectFault(Fault::FailWrite, 1, ENOSPC); },
       deletedWriteFailed, "Problem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case removed the file at its end, so each case starts from a fresh one.
    this->SetUp();
    ASSERT_EQ(TypeParam::Find(this->t.shop, this->t.ui, 2), 2);
    // A full copy allows a comparison of all bytes, including those behind a name's terminating
    // NUL.
    const typename TypeParam::Record current = file.current;
    c.breakFile(this->path);
    this->t.ui.messages.clear();

    EXPECT_FALSE(DeleteCurrentRecord(this->t.shop, this->t.ui, file));

    ASSERT_EQ(this->t.ui.messages.size(), 1u);
    EXPECT_EQ(this->t.ui.messages[0].text, c.text);
    EXPECT_EQ(this->t.ui.messages[0].caption, c.caption);
    EXPECT_TRUE(FindEntry(file.index, 2).found);
    EXPECT_EQ(file.index.deletedCount, 0);
    EXPECT_EQ(file.keys[1].first, 'J');
    EXPECT_EQ(std::memcmp(&file.current, &current, sizeof current), 0);
    std::filesystem::remove(this->path);
  }
}

}  // namespace
}  // namespace ct
