#pragma once
// Deleting the current member or film: the record goes back to its slot with
// number -1 and no sort key, and the slot waits in the index for re-use.

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFile.h"

namespace ct {

struct Shop;
class Ui;

// Writes the current record, marked deleted, at currentSlot, then moves its
// number out of the index. A failed write shows its message and leaves the
// file, the index and the current record as they were. True once deleted.
template <class Record>
bool DeleteCurrentRecord(Shop& shop, Ui& ui, RecordFile<Record>& file);

extern template bool DeleteCurrentRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
extern template bool DeleteCurrentRecord(Shop&, Ui&, RecordFile<FilmRecord>&);

}  // namespace ct
