/*
 * Finds, reads and stores records by number, with the index translating each number into a slot
 * and the slot giving the offset in the file. Reads lay the journal's pending bytes over what the
 * file holds, so a record stored a moment ago reads back as stored. Writes first check that the
 * file opens, then collect the record and its slot facts in a ChangeUnit, whose Commit decides the
 * result. The member and film functions near the end pass the shop's own files to the shared
 * templates.
 */
#include "data/RecordStore.h"

#include <string>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/IndexSnapshot.h"
#include "data/NameSearch.h"
#include "data/SlotFactsChange.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {

namespace {

constexpr std::string_view kProblem = "Problem";
constexpr std::string_view kFatalError = "Fatal error";

template <class Record>
std::filesystem::path PathOf(const Shop& shop) {
  return shop.File(RecordKind<Record>::kFileName);
}

template <class Record>
RecordRead ReadAtSlot(Shop& shop, Ui& ui, std::int32_t slot, Record& record) {
  using Kind = RecordKind<Record>;
  // Reading into a local keeps the caller's record as it was when the read fails, which matters
  // because that record is often file.current.
  Record read{};
  Status result = ReadRecordAt(PathOf<Record>(shop), slot, read);
  // What a unit still being collected, or a journal still pending, will write
  // there is what the record is.
  if (shop.journal.Overlay(Kind::kFileName, RecordOffset<Record>(slot), &read, sizeof read)) result = Status::Done();
  if (!result) {
    RecordFailure(shop, result);
    // A file that cannot be opened is told apart from a slot that cannot be read, so callers of
    // ReadRecord can react differently to the two.
    if (result.Operation() == FileOp::Open) {
      ui.Message(Kind::kNotPresent, kFatalError);
      return RecordRead::FileMissing;
    }
    ui.Message(Kind::kReadFailed, kProblem);
    return RecordRead::Unreadable;
  }
  record = read;
  return RecordRead::Done;
}

// Returns 0 silently for a number not in the index, and 0 after a message for a failed read. The
// slot comes from the entry, not from the number: if number 12 is paired with slot 5, slot 5 is
// read and 12 returned. currentSlot moves only after a good read, so it keeps matching
// file.current.
template <class Record>
std::int32_t ReadByNumber(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, bool show) {
  const IndexPosition at = FindEntry(file.index, number);
  if (!at.found) return 0;
  const std::int32_t slot = file.index.pairs[at.position].slot;
  if (ReadAtSlot(shop, ui, slot, file.current) != RecordRead::Done) return 0;
  file.currentSlot = slot;
  if (show && file.dialogs) file.dialogs->ShowRecord(shop, ui);
  return number;
}

// A record is written only into a file that is there; a file that is not is
// recorded as the failure it is.
bool OpensForWriting(Shop& shop, const std::filesystem::path& path) {
  const Status opened = OpenFile(path, OpenMode::Write).status;
  RecordFailure(shop, opened);
  return opened.Ok();
}

// The view points into the record itself and covers its whole in-memory layout, so that layout is
// also the file's. The record has to outlive the view.
template <class Record>
std::string_view BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace

template <class Record>
std::int32_t FindRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, bool show,
                        std::optional<std::string_view> searchText) {
  // Only 0 leads to the name search; a negative number is looked up like any other.
  if (number != 0) return ReadByNumber(shop, ui, file, number, show);
  std::optional<std::string> text;
  if (searchText)
    text.emplace(*searchText);
  else
    text = PromptDialog(ui, RecordKind<Record>::kNameQuestion, "");
  // Cancel and an empty answer both end here, before any search starts.
  if (!text || text->empty()) return 0;
  NameSearch<Record> search(shop, file, *text);
  // Next makes the first match the current record, which is what ChooseMatch then shows. Without
  // dialogs that first match is the answer.
  if (!search.Next(ui)) return 0;
  return file.dialogs ? file.dialogs->ChooseMatch(shop, ui, search) : file.current.number;
}

// Fills the caller's record and leaves file.current and currentSlot alone, so it can look at
// another record while one is being worked on. An unknown number gives NotOnFile without a
// message.
template <class Record>
RecordRead ReadRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, Record& record) {
  const IndexPosition at = FindEntry(file.index, number);
  if (!at.found) return RecordRead::NotOnFile;
  return ReadAtSlot(shop, ui, file.index.pairs[at.position].slot, record);
}

template <class Record>
bool WriteCurrentRecord(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  return StoreRecord(shop, ui, file, file.current);
}

template <class Record>
bool StoreRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, const Record& record) {
  using Kind = RecordKind<Record>;
  // The slot is looked up from the record's own number rather than taken from currentSlot, so a
  // record that is not the current one can be stored too.
  const IndexPosition at = FindEntry(file.index, record.number);
  if (!at.found) {
    ui.Message("Invalid number.", kProblem);
    return false;
  }
  if (!OpensForWriting(shop, PathOf<Record>(shop))) {
    ui.Message(Kind::kNotPresent, kProblem);
    return false;
  }
  const std::int32_t slot = file.index.pairs[at.position].slot;
  ChangeUnit unit(shop, ui);
  unit.Write(Kind::kFileName, RecordOffset<Record>(slot), BytesOf(record), Kind::kWriteFailed, kProblem);
  TakeSlotFacts(unit, file, slot, record);
  return unit.Commit();
}

template <class Record>
bool StoreNewRecord(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  const std::int32_t number = file.current.number;
  // A number that is not live or is already in the index is refused without a message, so the
  // caller has to tell the user.
  if (!IsLiveNumber(number) || FindEntry(file.index, number).found) return false;

  bool room;
  if constexpr (Kind::kHasKeys)
    room = MakeRoomForNewEntry(file.index, file.keys);
  else
    room = MakeRoomForNewEntry(file.index);
  // Room for the facts is made for the slot the record is about to get, and only once the index
  // has its own room.
  if constexpr (kHasFacts<Record>)
    room = room && MakeRoomForSlot(file.facts, NewRecordSlot(file.index));
  if (!room) {
    ui.Message("Out of memory.", kProblem);
    return false;
  }

  // Asked for before InsertEntry changes the index, because the write, the facts and currentSlot
  // must all mean the same slot.
  const std::int32_t slot = NewRecordSlot(file.index);
  if (!OpensForWriting(shop, PathOf<Record>(shop))) {
    ui.Message(Kind::kNotPresent, kFatalError);
    return false;
  }
  // The journal finishes an append cut short by a crash, so the file never
  // keeps part of a record.
  ChangeUnit unit(shop, ui);
  // Has to come before InsertEntry, so that what is kept is the index without the new number.
  KeepIndexForDrop(unit, file);
  unit.Write(Kind::kFileName, RecordOffset<Record>(slot), BytesOf(file.current), Kind::kNewWriteFailed, kProblem);

  // The room is made and the number checked, so the entry cannot fail now.
  if constexpr (Kind::kHasKeys)
    InsertEntry(file.index, file.keys, number, SortKeyOf(Kind::Name(file.current)));
  else
    InsertEntry(file.index, number);
  TakeSlotFacts(unit, file, slot, file.current);
  file.currentSlot = slot;
  return unit.Commit();
}

// Two leading zero characters empty the surname; the other fields keep their contents in the slot.
void MarkDeleted(MemberRecord& record) {
  record.number = -1;
  record.surname[0] = record.surname[1] = '\0';
}

void MarkDeleted(FilmRecord& record) {
  record.number = -1;
  record.title[0] = record.title[1] = '\0';
}

void MarkDeleted(StockRecord& record) { record.number = -1; }

std::int32_t FindMember(Shop& shop, Ui& ui, std::int32_t number, bool show,
                        std::optional<std::string_view> searchText) {
  return FindRecord(shop, ui, shop.members, number, show, searchText);
}

std::int32_t FindFilm(Shop& shop, Ui& ui, std::int32_t number, bool show, std::optional<std::string_view> searchText) {
  return FindRecord(shop, ui, shop.films, number, show, searchText);
}

bool WriteMember(Shop& shop, Ui& ui) { return WriteCurrentRecord(shop, ui, shop.members); }
bool WriteFilm(Shop& shop, Ui& ui) { return WriteCurrentRecord(shop, ui, shop.films); }

RecordRead ReadFilm(Shop& shop, Ui& ui, std::int32_t number, FilmRecord& film) {
  return ReadRecord(shop, ui, shop.films, number, film);
}

bool StoreMember(Shop& shop, Ui& ui, const MemberRecord& member) {
  return StoreRecord(shop, ui, shop.members, member);
}

bool StoreFilm(Shop& shop, Ui& ui, const FilmRecord& film) { return StoreRecord(shop, ui, shop.films, film); }

// The template bodies are visible only in this source file, so other sources can link just the
// combinations listed here. Stock records, for example, have StoreNewRecord alone, and a further
// record kind needs its own lines.
template std::int32_t FindRecord(Shop&, Ui&, RecordFile<MemberRecord>&, std::int32_t, bool,
                                 std::optional<std::string_view>);
template std::int32_t FindRecord(Shop&, Ui&, RecordFile<FilmRecord>&, std::int32_t, bool,
                                 std::optional<std::string_view>);
template bool WriteCurrentRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
template bool WriteCurrentRecord(Shop&, Ui&, RecordFile<FilmRecord>&);
template RecordRead ReadRecord(Shop&, Ui&, RecordFile<FilmRecord>&, std::int32_t, FilmRecord&);
template bool StoreRecord(Shop&, Ui&, RecordFile<MemberRecord>&, const MemberRecord&);
template bool StoreRecord(Shop&, Ui&, RecordFile<FilmRecord>&, const FilmRecord&);
template bool StoreNewRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
template bool StoreNewRecord(Shop&, Ui&, RecordFile<FilmRecord>&);
template bool StoreNewRecord(Shop&, Ui&, RecordFile<StockRecord>&);

}  // namespace ct
