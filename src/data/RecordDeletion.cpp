#include "data/RecordDeletion.h"

#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
bool DeleteCurrentRecord(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  const std::int32_t number = file.current.number;
  Record deleted = file.current;
  MarkDeleted(deleted);
  switch (WriteRecordAt(shop.File(Kind::kFileName), file.currentSlot, deleted)) {
    case IoResult::NotOpened:
      ui.Message(Kind::kNotPresent, "Fatal error");
      return false;
    case IoResult::Failed:
      ui.Message(Kind::kDeletedWriteFailed, "Problem");
      return false;
    case IoResult::Done:
      break;
  }
  file.current = deleted;
  DeleteEntry(file.index, file.keys, number, file.currentSlot);
  return true;
}

template bool DeleteCurrentRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
template bool DeleteCurrentRecord(Shop&, Ui&, RecordFile<FilmRecord>&);

}  // namespace ct
