/*
 * Deletes by overwriting: a copy of the current record is marked deleted and collected in a
 * ChangeUnit as a write to the same slot. The index, slot facts and current record change in
 * memory before Commit gives the outcome, which is why the index is kept first.
 */
#include "data/RecordDeletion.h"

#include <string_view>

#include "data/ChangeUnit.h"
#include "data/IndexSnapshot.h"
#include "data/SlotFactsChange.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
bool DeleteCurrentRecord(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  // Taken before file.current becomes the deleted copy, whose number is -1; DeleteEntry still
  // needs the number the index knows.
  const std::int32_t number = file.current.number;
  Record deleted = file.current;
  MarkDeleted(deleted);
  if (!OpenFile(shop.File(Kind::kFileName), OpenMode::Write).status) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return false;
  }
  ChangeUnit unit(shop, ui);
  KeepIndexForDrop(unit, file);
  unit.Write(Kind::kFileName, RecordOffset<Record>(file.currentSlot),
             std::string_view(reinterpret_cast<const char*>(&deleted), sizeof deleted), Kind::kDeletedWriteFailed,
             "Problem");
  TakeSlotFacts(unit, file, file.currentSlot, deleted);
  file.current = deleted;
  DeleteEntry(file.index, file.keys, number, file.currentSlot);
  return unit.Commit();
}

template bool DeleteCurrentRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
template bool DeleteCurrentRecord(Shop&, Ui&, RecordFile<FilmRecord>&);

}  // namespace ct
