/*
 * Clears the hire data of a whole film or member file in memory and hands the result to a
 * ChangeUnit as one replacement. Both entry points run the same template, and the overloads of
 * Clean supply what differs between the two record types. The old file is read and checked in full
 * before the unit is made, so a failure up to that point has written nothing. The indexes already
 * loaded in the shop are not updated by this code.
 */
#include "data/RecordFileCleaning.h"

#include <cstring>
#include <new>
#include <string>
#include <unordered_set>

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "core/FixedText.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Only the current hire goes; the rental count, revenue and past hirers stay.
void Clean(FilmRecord& film) {
  film.onHireTo = 0;
  SetText(film.returnDate, "");
}

// Names, address, balance and history stay; nothing is on hire or reserved,
// and the record no longer points to a picture (the file itself stays).
void Clean(MemberRecord& member) {
  member.transactionOpen = 0;
  for (int i = 0; i < 10; ++i) {
    member.onHireFilms[i] = 0;
    member.reservedInts[i] = 0;
    SetText(member.onHireOut[i], "");
    SetText(member.onHireDue[i], "");
  }
  member.hasPicture = 0;
}

template <class Record>
bool CleanRecordFile(Shop& shop, Ui& ui) {
  const std::string name(RecordKind<Record>::kFileName);
  const auto fatal = [&](const char* what) {
    ui.Message(Format("Data file: %s, %s.", name.c_str(), what), "Fatal error", MessageButtons::Ok);
    return false;
  };
  const std::filesystem::path path = shop.File(name);
  const OpenedFile in = OpenFile(path, OpenMode::Read);
  if (!in.status) return fatal("not present");
  std::int64_t length = 0;
  if (!SizeOf(in.file, length) || length <= 0) return fatal("no data");
  const auto size = static_cast<std::size_t>(length);
  // The loop below cuts the buffer into steps of sizeof(Record), so a file ending in part of a
  // record is refused before anything changes.
  if (size % sizeof(Record) != 0) return fatal("corrupt");

  try {
    std::string bytes(size, '\0');
    if (!ReadExactlyAt(in.file, 0, bytes.data(), size)) return fatal("not present");
    const std::size_t count = size / sizeof(Record);
    // Numbers met so far, in file order: 7, 0, 7 becomes 7, -1, -1. A record already at -1 stays
    // so, and each record keeps its slot.
    std::unordered_set<std::int32_t> seen;
    seen.reserve(count);
    ProgressReport progress(ui, Format("File reset: cleaning %s", name.c_str()), static_cast<long long>(count));
    for (std::size_t slot = 0; slot < count; ++slot) {
      if (slot % 4096 == 0) progress.Step(static_cast<long long>(slot));
      Record record;
      char* at = bytes.data() + slot * sizeof(Record);
      // Copied out and back because the character buffer need not be aligned for a Record.
      std::memcpy(&record, at, sizeof record);
      // Of two records with one number the first in the file keeps it.
      if (record.number < 1 || !seen.insert(record.number).second) record.number = -1;
      Clean(record);
      std::memcpy(at, &record, sizeof record);
    }
    ChangeUnit unit(shop, ui);
    unit.Replace(name, bytes, Format("Data file: %s, not present.", name.c_str()), "Fatal error");
    if (!unit.Commit()) return false;
  } catch (const std::bad_alloc&) {
    ui.Message("Out of memory.", "Problem", MessageButtons::Ok);
    return false;
  }
  return true;
}

}  // namespace

bool CleanFilmFile(Shop& shop, Ui& ui) { return CleanRecordFile<FilmRecord>(shop, ui); }
bool CleanMemberFile(Shop& shop, Ui& ui) { return CleanRecordFile<MemberRecord>(shop, ui); }

}  // namespace ct
