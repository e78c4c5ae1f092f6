#include "data/RecordStore.h"

#include <string>
#include <system_error>

#include "core/FixedText.h"
#include "data/NameSearch.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"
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
std::int32_t ReadByNumber(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, bool show) {
  using Kind = RecordKind<Record>;
  const IndexPosition at = FindEntry(file.index, number);
  if (!at.found) return 0;
  const std::int32_t slot = file.index.pairs[at.position].slot;
  switch (ReadRecordAt(PathOf<Record>(shop), slot, file.current)) {
    case IoResult::NotOpened:
      ui.Message(Kind::kNotPresent, kFatalError);
      return 0;
    case IoResult::Failed:
      ui.Message(Kind::kReadFailed, kProblem);
      return 0;
    case IoResult::Done:
      break;
  }
  file.currentSlot = slot;
  if (show && file.dialogs) file.dialogs->ShowRecord(shop, ui);
  return number;
}

// A failed append must not leave part of a record behind: a file whose size is
// not a whole number of records is refused at the next start.
template <class Record>
void CutPartialAppend(const std::filesystem::path& path, std::int32_t slot) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  const auto end = static_cast<std::uintmax_t>(RecordOffset<Record>(slot));
  if (!ec && size > end && size < end + sizeof(Record)) std::filesystem::resize_file(path, end, ec);
}

}  // namespace

template <class Record>
std::int32_t FindRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, bool show,
                        std::optional<std::string_view> searchText) {
  if (number != 0) return ReadByNumber(shop, ui, file, number, show);
  std::optional<std::string> text;
  if (searchText)
    text.emplace(*searchText);
  else
    text = PromptDialog(ui, RecordKind<Record>::kNameQuestion, "");
  if (!text || text->empty()) return 0;
  NameSearch<Record> search(shop, file, *text);
  if (!search.Next(ui)) return 0;
  return file.dialogs ? file.dialogs->ChooseMatch(shop, ui, search) : file.current.number;
}

template <class Record>
bool WriteCurrentRecord(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  const IndexPosition at = FindEntry(file.index, file.current.number);
  if (!at.found) {
    ui.Message("Invalid number.", kProblem);
    return false;
  }
  switch (WriteRecordAt(PathOf<Record>(shop), file.index.pairs[at.position].slot, file.current)) {
    case IoResult::NotOpened:
      ui.Message(Kind::kNotPresent, kProblem);
      return false;
    case IoResult::Failed:
      ui.Message(Kind::kWriteFailed, kProblem);
      return false;
    case IoResult::Done:
      break;
  }
  return true;
}

template <class Record>
bool StoreNewRecord(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  const std::int32_t number = file.current.number;
  if (!IsLiveNumber(number) || FindEntry(file.index, number).found) return false;

  bool room;
  if constexpr (Kind::kHasKeys)
    room = MakeRoomForNewEntry(file.index, file.keys);
  else
    room = MakeRoomForNewEntry(file.index);
  if (!room) {
    ui.Message("Out of memory.", kProblem);
    return false;
  }

  const std::int32_t slot = NewRecordSlot(file.index);
  const bool append = slot == file.index.recordCount;
  const std::filesystem::path path = PathOf<Record>(shop);
  switch (WriteRecordAt(path, slot, file.current)) {
    case IoResult::NotOpened:
      ui.Message(Kind::kNotPresent, kFatalError);
      return false;
    case IoResult::Failed:
      if (append) CutPartialAppend<Record>(path, slot);
      ui.Message(Kind::kNewWriteFailed, kProblem);
      return false;
    case IoResult::Done:
      break;
  }

  // The room is made and the number checked, so the entry cannot fail now.
  if constexpr (Kind::kHasKeys)
    InsertEntry(file.index, file.keys, number, SortKeyOf(Kind::Name(file.current)));
  else
    InsertEntry(file.index, number);
  file.currentSlot = slot;
  return true;
}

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

template std::int32_t FindRecord(Shop&, Ui&, RecordFile<MemberRecord>&, std::int32_t, bool,
                                 std::optional<std::string_view>);
template std::int32_t FindRecord(Shop&, Ui&, RecordFile<FilmRecord>&, std::int32_t, bool,
                                 std::optional<std::string_view>);
template bool WriteCurrentRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
template bool WriteCurrentRecord(Shop&, Ui&, RecordFile<FilmRecord>&);
template bool StoreNewRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
template bool StoreNewRecord(Shop&, Ui&, RecordFile<FilmRecord>&);
template bool StoreNewRecord(Shop&, Ui&, RecordFile<StockRecord>&);

}  // namespace ct
