// Reading and writing member and film records by number, storing new records,
// and the failure messages of these and of the name search, for both files.

#include <gtest/gtest.h>

#include <optional>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "support/RecordFixtures.h"
#include "support/RecordKindsUnderTest.h"
#include "support/RecordWrites.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// One message as the user saw it. Text and caption are compared together, because the same text
// can come with "Problem" in one place and "Fatal error" in another, as kNotPresent does for
// writing and reading.
struct Shown {
  std::string text, caption;
  bool operator==(const Shown&) const = default;
};
// GoogleTest finds this through the type's namespace and uses it when a comparison fails; without
// it the message would be printed as raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) { *out << '"' << shown.text << "\" / \"" << shown.caption << '"'; }

// Runs each test once for members and once for films. Kind supplies the record type, the calls
// under test and the expected wording, so a test body names neither file. Every test starts with
// numbers 1 to 4 in slots 0 to 3, on file and in the index, which makes a slot one less than its
// number until a test deletes or stores something.
template <class Kind>
class RecordStoreTest : public ::testing::Test {
 protected:
  using Record = typename Kind::Record;

  // Also called from inside a test that needs the four records afresh for each of its cases, so it
  // must work on a fixture already used.
  void SetUp() override {
    test::WriteAndLoad(path, file, {Kind::Make(1, "SMITH"), Kind::Make(2, "JONES"), Kind::Make(3, "BROWN"),
                                    Kind::Make(4, "WHITE")});
  }

  // Gives -1 for a number not in the index. The position FindEntry returns is a place in the
  // pairs, not a slot; the slot has to be looked up there.
  std::int32_t SlotOf(std::int32_t number) const {
    const IndexPosition at = FindEntry(file.index, number);
    return at.found ? file.index.pairs[at.position].slot : -1;
  }

  // As the deleting commands do: the record written back as deleted, then its entry.
  void Delete(std::int32_t number) {
    // Taken before the entry goes, since the index is what leads from the number to the slot.
    const std::int32_t slot = SlotOf(number);
    Record record{};
    ASSERT_TRUE(ReadRecordAt(path, slot, record).Ok());
    MarkDeleted(record);
    ASSERT_TRUE(test::WriteRecordAt(path, slot, record).Ok());
    ASSERT_TRUE(DeleteEntry(file.index, file.keys, number, slot));
  }

  // Empties the list as it reads it, so each check sees only the messages since the last call.
  std::vector<Shown> TakeMessages() {
    std::vector<Shown> shown;
    for (const auto& message : t.ui.messages) shown.push_back({message.text, message.caption});
    t.ui.messages.clear();
    return shown;
  }


  std::string RecordBytes(const Record& record) const {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
  }

  // In memory: the store's logic, not the disk, is under test here.
  test::MemoryShop t;
  // The shop must be declared above these two: members are initialised in order of declaration,
  // and both initialisers use t.
  RecordFile<Record>& file = Kind::Of(t.shop);
  std::filesystem::path path = t.File(Kind::kFile);
};

// Puts the data file's name into the test names, where GoogleTest would otherwise number the types
// 0 and 1.
class KindNames {
 public:
  template <class Kind>
  static std::string GetName(int) {
    return std::string(Kind::kFile);
  }
};
using Kinds = ::testing::Types<test::Members, test::Films>;
TYPED_TEST_SUITE(RecordStoreTest, Kinds, KindNames);

TYPED_TEST(RecordStoreTest, ReadsByNumberIntoTheCurrentRecord) {
  using Kind = TypeParam;
  test::SteppingDialogs<typename Kind::Record> dialogs(this->file);
  this->file.dialogs = &dialogs;

  // Number 3 lies in slot 2. The fourth argument is left out here, and the dialog stays closed;
  // the call below passes true and has it shown.
  EXPECT_EQ(Kind::Find(this->t.shop, this->t.ui, 3), 3);
  EXPECT_EQ(this->file.current.number, 3);
  EXPECT_EQ(TextOf(RecordKind<typename Kind::Record>::Name(this->file.current)), "BROWN");
  EXPECT_EQ(this->file.currentSlot, 2);
  EXPECT_TRUE(dialogs.shown.empty());

  EXPECT_EQ(Kind::Find(this->t.shop, this->t.ui, 2, true), 2);
  EXPECT_EQ(dialogs.shown, std::vector<std::int32_t>{2});

  // Only zero starts a search by name. Negative numbers are looked up like others, and a miss
  // returns 0 with neither a message nor a question.
  for (std::int32_t absent : {9, -1, -7}) EXPECT_EQ(Kind::Find(this->t.shop, this->t.ui, absent, true), 0);
  EXPECT_EQ(this->file.current.number, 2) << "a number not found leaves the current record";
  EXPECT_EQ(this->file.currentSlot, 1);
  EXPECT_TRUE(this->TakeMessages().empty());
  EXPECT_TRUE(this->t.ui.prompts.empty());
}

TYPED_TEST(RecordStoreTest, WriteStoresTheRecordAsItWasReadByteForByte) {
  using Kind = TypeParam;
  using Record = typename Kind::Record;
  // Leftovers behind the name's NUL, as older files hold them, must survive.
  Record jones = Kind::Make(2, "JONES");
  // JONES fills bytes 0 to 4 and its NUL is byte 5, so the leftovers start at byte 6.
  std::memcpy(RecordKind<Record>::Name(jones) + 6, "QQ", 2);
  test::WriteAndLoad(this->path, this->file, {Kind::Make(1, "SMITH"), jones, Kind::Make(3, "BROWN")});
  const std::string before = test::ReadFileBytes(this->path);

  ASSERT_EQ(Kind::Find(this->t.shop, this->t.ui, 2), 2);
  ASSERT_TRUE(Kind::Write(this->t.shop, this->t.ui));
  EXPECT_EQ(test::ReadFileBytes(this->path), before);

  char* name = RecordKind<Record>::Name(this->file.current);
  name[12] = 'Z';
  ASSERT_TRUE(Kind::Write(this->t.shop, this->t.ui));
  std::string expected = before;
  // Number 2 is in slot 1, so the changed byte lies one whole record in, plus the name's offset
  // within the record, plus 12. All other bytes must be as before.
  expected[sizeof(Record) + static_cast<std::size_t>(name - reinterpret_cast<char*>(&this->file.current)) + 12] = 'Z';
  EXPECT_EQ(test::ReadFileBytes(this->path), expected);
  EXPECT_TRUE(this->TakeMessages().empty());
}

TYPED_TEST(RecordStoreTest, ReadFailuresShowTheirMessagesAndLeaveTheCurrentRecord) {
  using Kind = TypeParam;
  ASSERT_EQ(Kind::Find(this->t.shop, this->t.ui, 1), 1);

  // The file ends inside the record of slot 2.
  const std::string bytes = test::ReadFileBytes(this->path);
  // The index in memory still lists number 3 in slot 2, so the lookup succeeds and it is the read
  // that fails, seven bytes into the record.
  test::WriteFileBytes(this->path, bytes.substr(0, 2 * sizeof(typename Kind::Record) + 7));
  EXPECT_EQ(Kind::Find(this->t.shop, this->t.ui, 3), 0);
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kReadFailed), "Problem"}}));

  test::RemoveFileBytes(this->path);
  EXPECT_EQ(Kind::Find(this->t.shop, this->t.ui, 2), 0);
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kNotPresent), "Fatal error"}}));

  // Still number 1 from the first Find: a failed read must not leave half a record, or the wrong
  // slot, for a later write to use.
  EXPECT_EQ(this->file.current.number, 1);
  EXPECT_EQ(this->file.currentSlot, 0);
}

TYPED_TEST(RecordStoreTest, WriteFailuresShowTheirMessagesAndWriteNothing) {
  using Kind = TypeParam;
  ASSERT_EQ(Kind::Find(this->t.shop, this->t.ui, 2), 2);
  const std::string before = test::ReadFileBytes(this->path);

  // No index entry has 99, so there is no slot to write to and the file must stay as it is.
  this->file.current.number = 99;
  EXPECT_FALSE(Kind::Write(this->t.shop, this->t.ui));
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{"Invalid number.", "Problem"}}));
  EXPECT_EQ(test::ReadFileBytes(this->path), before);

  // The number is put right again, so that the missing file is the only reason left to fail.
  this->file.current.number = 2;
  test::RemoveFileBytes(this->path);
  EXPECT_FALSE(Kind::Write(this->t.shop, this->t.ui));
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kNotPresent), "Problem"}}));
  EXPECT_FALSE(test::FileExists(this->path)) << "the file is not created";

  // A full disk: the journal cannot be written, so the record is not either.
  test::WriteFileBytes(this->path, before);
  {
    // The fault lasts until the end of this block; the messages and the file are looked at after
    // it is lifted.
    test::DiskFault full;
    EXPECT_FALSE(Kind::Write(this->t.shop, this->t.ui));
  }
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kWriteFailed), "Problem"}}));
  EXPECT_EQ(test::ReadFileBytes(this->path), before);
}

TYPED_TEST(RecordStoreTest, NameSearchFailuresShowTheirMessages) {
  using Kind = TypeParam;
  using Record = typename Kind::Record;
  Shop& shop = this->t.shop;
  auto& ui = this->t.ui;
  const std::string bytes = test::ReadFileBytes(this->path);

  // Number 0 with a text given searches by name without asking. No name here starts with ZZ.
  EXPECT_EQ(Kind::Find(shop, ui, 0, false, "ZZ"), 0);
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{"No match found", "Finished"}}));

  // WHITE, in slot 3, lies beyond the end of the shortened file.
  test::WriteFileBytes(this->path, bytes.substr(0, 3 * sizeof(Record)));
  EXPECT_EQ(Kind::Find(shop, ui, 0, false, "WH"), 0);
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kScanReadFailed), "Problem"}}));

  // The first match is shown; the file shrinks before "Next".
  test::WriteFileBytes(this->path, bytes);
  test::SteppingDialogs<Record> dialogs(this->file);
  // One record is left when the search moves on from slot 0, so the match in slot 1 can no longer
  // be read. This has a message of its own, unlike a failure before the first match.
  dialogs.beforeNext = [&] { test::WriteFileBytes(this->path, bytes.substr(0, sizeof(Record))); };
  this->file.dialogs = &dialogs;
  // The question marks match any name, so every record is a match and the search has to step
  // through the file.
  EXPECT_EQ(Kind::Find(shop, ui, 0, false, "??"), 0);
  EXPECT_EQ(dialogs.slots, std::vector<std::int32_t>{0});
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kNextScanReadFailed), "Problem"}}));

  // A search holds its file from the first scan to its end: a file removed
  // while the find dialog is open is read on to the last match.
  test::WriteFileBytes(this->path, bytes);
  dialogs.slots.clear();
  dialogs.beforeNext = [&] { test::RemoveFileBytes(this->path); };
  EXPECT_EQ(Kind::Find(shop, ui, 0, false, "??"), 0);
  // All four records are shown, although the file was removed while the first was on screen.
  EXPECT_EQ(dialogs.slots.size(), bytes.size() / sizeof(Record));
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{"No match found", "Finished"}}));

  // A new search has to open the file again, and only now is it found missing.
  EXPECT_EQ(Kind::Find(shop, ui, 0, false, "SM"), 0);
  EXPECT_EQ(this->TakeMessages(), (std::vector<Shown>{{std::string(Kind::kNotPresent), "Fatal error"}}));
}

TYPED_TEST(RecordStoreTest, NumberZeroAsksForTheNameUnlessTheCallerGivesIt) {
  using Kind = TypeParam;
  Shop& shop = this->t.shop;
  auto& ui = this->t.ui;

  // The answers are used up in order, one for each Find below. The last is in lower case and still
  // finds JONES.
  ui.promptAnswers = {std::nullopt, std::string(), std::string("jo")};
  EXPECT_EQ(Kind::Find(shop, ui, 0), 0) << "Cancel";
  EXPECT_EQ(Kind::Find(shop, ui, 0), 0) << "an empty answer";
  EXPECT_EQ(Kind::Find(shop, ui, 0), 2) << "without a find dialog the first match is taken";
  EXPECT_EQ(ui.prompts, std::vector<std::string>(3, std::string(Kind::kQuestion)));
  EXPECT_TRUE(this->TakeMessages().empty());

  EXPECT_EQ(Kind::Find(shop, ui, 0, false, "BR"), 3);
  EXPECT_EQ(this->file.currentSlot, 2);
  EXPECT_EQ(ui.prompts.size(), 3u) << "no question when the text is given";
}

TYPED_TEST(RecordStoreTest, NewRecordsFillTheSlotDeletedFirstThenGrowTheFile) {
  using Kind = TypeParam;
  using Record = typename Kind::Record;
  const std::size_t size = sizeof(Record);
  // The higher slot is deleted first on purpose: choosing the lowest free slot would give 1 and
  // then 3, while the order of deletion gives 3 and then 1.
  this->Delete(4);  // slot 3
  this->Delete(2);  // slot 1

  struct Step {
    std::int32_t number;
    const char* name;
    std::int32_t slot;
    std::size_t records;  // in the file afterwards
  };
  // GREEN and BLACK take over slots 3 and 1 and the file stays at four records; GREY finds no
  // deleted slot left and is appended as slot 4, the fifth record.
  const Step steps[] = {{2, "GREEN", 3, 4}, {5, "BLACK", 1, 4}, {6, "GREY", 4, 5}};
  for (const Step& step : steps) {
    this->file.current = Kind::Make(step.number, step.name);
    ASSERT_TRUE(StoreNewRecord(this->t.shop, this->t.ui, this->file)) << step.number;
    const std::string bytes = test::ReadFileBytes(this->path);
    EXPECT_EQ(bytes.size(), step.records * size) << step.number;
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(step.slot) * size, size), this->RecordBytes(this->file.current));
    EXPECT_EQ(this->SlotOf(step.number), step.slot);
    EXPECT_EQ(this->file.currentSlot, step.slot);
    // Keys are kept by slot and hold the first two letters of the name, so a re-used slot must get
    // a new key: slot 3 changes from WH to GR.
    const SortKey key = this->file.keys.at(static_cast<std::size_t>(step.slot));
    EXPECT_EQ(std::string({key.first, key.second}), std::string(step.name, 2));
  }
  // Re-using a slot lowers the deleted count from 2 to 0 and leaves the record count at 4; only
  // the appended record raises it to 5.
  EXPECT_EQ(this->file.index.recordCount, 5);
  EXPECT_EQ(this->file.index.deletedCount, 0);
  EXPECT_EQ(this->file.index.onSystemCount, 5);
  EXPECT_EQ(Kind::Find(this->t.shop, this->t.ui, 0, false, "GREEN"), 2);
  EXPECT_TRUE(this->TakeMessages().empty());
}

TYPED_TEST(RecordStoreTest, AFailedStoreLeavesIndexKeysAndCountersAsTheyWere) {
  using Kind = TypeParam;
  struct Case {
    const char* name;
    bool withDeletedSlot;
    bool fullDevice;  // else the file is missing
    Shown message;
  };
  const Case cases[] = {
      {"append, file missing", false, false, {std::string(Kind::kNotPresent), "Fatal error"}},
      {"re-use, file missing", true, false, {std::string(Kind::kNotPresent), "Fatal error"}},
      {"append, write fails", false, true, {std::string(Kind::kNewWriteFailed), "Problem"}},
      {"re-use, write fails", true, true, {std::string(Kind::kNewWriteFailed), "Problem"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case removes the file at its end, so the records and the index are built again here.
    this->SetUp();
    // Has to come before the fault or the removal below, since deleting reads and writes the file
    // itself.
    if (c.withDeletedSlot) this->Delete(3);
    // Held in an optional so that the fault can be set for some cases only and still last to the
    // end of the pass.
    std::optional<test::DiskFault> full;
    if (c.fullDevice)
      full.emplace();
    else
      test::RemoveFileBytes(this->path);
    const RecordIndex before = this->file.index;
    // Only the keys of existing records are copied; the list may hold more than recordCount.
    const SortKeys keysBefore(this->file.keys.begin(), this->file.keys.begin() + before.recordCount);
    // This is 5 when appending, and 3 once number 3 has been deleted.
    const std::int32_t offered = LowestFreeNumber(this->file.index);

    this->file.current = Kind::Make(offered, "NEWMAN");
    EXPECT_FALSE(StoreNewRecord(this->t.shop, this->t.ui, this->file));

    EXPECT_EQ(this->TakeMessages(), std::vector<Shown>{c.message});
    EXPECT_EQ(this->file.index.recordCount, before.recordCount);
    EXPECT_EQ(this->file.index.deletedCount, before.deletedCount);
    EXPECT_EQ(this->file.index.onSystemCount, before.onSystemCount);
    ASSERT_EQ(this->file.index.pairs.size(), before.pairs.size());
    for (std::size_t i = 0; i < before.pairs.size(); ++i) {
      EXPECT_EQ(this->file.index.pairs[i].number, before.pairs[i].number);
      EXPECT_EQ(this->file.index.pairs[i].slot, before.pairs[i].slot);
    }
    for (std::size_t s = 0; s < keysBefore.size(); ++s) EXPECT_EQ(this->file.keys[s].first, keysBefore[s].first);
    EXPECT_FALSE(FindEntry(this->file.index, offered).found);
    // The number was not used up by the failure and is offered again for the next attempt.
    EXPECT_EQ(LowestFreeNumber(this->file.index), offered);
    test::RemoveFileBytes(this->path);
  }
}

TYPED_TEST(RecordStoreTest, StoringANumberInUseOrBelowOneIsRefused) {
  using Kind = TypeParam;
  const std::string before = test::ReadFileBytes(this->path);
  // Number 2 belongs to JONES, while 0 and -1 are not valid for a new record. All three must be
  // turned down before the file or the index changes.
  for (std::int32_t number : {2, 0, -1}) {
    this->file.current = Kind::Make(number, "NEWMAN");
    EXPECT_FALSE(StoreNewRecord(this->t.shop, this->t.ui, this->file)) << number;
  }
  EXPECT_EQ(test::ReadFileBytes(this->path), before);
  EXPECT_EQ(this->file.index.onSystemCount, 4);
  EXPECT_EQ(this->SlotOf(2), 1);
}

TEST(StockLineStore, NewLinesUseTheSameIndexWithoutKeys) {
  test::MemoryShop t;
  RecordFile<StockRecord>& stock = t.shop.stock;
  const auto path = t.File("mans.dat");
  // A line with number -1 loads as deleted: its slot 1 is free for re-use and number 2 is the
  // lowest one free.
  test::WriteAndLoad(path, stock, {test::MakeStockLine(1, "SWEETS"), test::MakeStockLine(-1, "OLD LINE"),
                                   test::MakeStockLine(3, "E180 TAPE")});
  ASSERT_EQ(LowestFreeNumber(stock.index), 2);

  stock.current = test::MakeStockLine(2, "POPCORN");
  ASSERT_TRUE(StoreNewRecord(t.shop, t.ui, stock));
  stock.current = test::MakeStockLine(4, "CLEANER");
  ASSERT_TRUE(StoreNewRecord(t.shop, t.ui, stock));

  const std::string bytes = test::ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 4 * sizeof(StockRecord));
  // A stock record is 62 bytes with its description at offset 4, so slot 1's text begins at 66 and
  // slot 3's at 190.
  EXPECT_EQ(bytes.substr(1 * 62 + 4, 7), "POPCORN") << "the deleted slot is re-used";
  EXPECT_EQ(bytes.substr(3 * 62 + 4, 7), "CLEANER");
  EXPECT_TRUE(stock.keys.empty());
  EXPECT_EQ(stock.index.recordCount, 4);
  EXPECT_EQ(stock.index.deletedCount, 0);

  test::RemoveFileBytes(path);
  // No deleted slot is left, so both attempts with number 5 are appends: first with the file
  // missing, then with the file back and the disk refusing. The current record stays in place
  // between them.
  stock.current = test::MakeStockLine(5, "CASES");
  EXPECT_FALSE(StoreNewRecord(t.shop, t.ui, stock));
  test::WriteFileBytes(path, bytes);
  {
    test::DiskFault full;
    EXPECT_FALSE(StoreNewRecord(t.shop, t.ui, stock));
  }
  // Exactly two messages, one for each failure, which also shows that the two successful stores
  // said nothing.
  ASSERT_EQ(t.ui.messages.size(), 2u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: mans.dat, not present.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(t.ui.messages[1].text, "Not able to write to mans.dat");
  EXPECT_EQ(t.ui.messages[1].caption, "Problem");
  EXPECT_FALSE(FindEntry(stock.index, 5).found);
}

}  // namespace
}  // namespace ct
