/*
 * Adds file entries as rows until the window is full or no further entry can be read, opening the
 * file anew at each call.
 */
#include "lists/AlphaFileList.h"

#include "core/FixedText.h"
#include "records/RecordIo.h"
#include "lists/AlphaEntry.h"
#include "shop/Shop.h"

namespace ct {

bool AlphaFileList::Fill(Shop& shop, Ui& ui, ListRows& rows) {
  RecordReader reader(shop.File(fileName_));
  if (!reader.IsOpen()) {
    ui.Message(notPresent_, "Fatal error");
    return false;
  }
  AlphaEntry entry;
  // Fullness is tested first, so no entry is read and then dropped; after 20 rows the next call
  // starts at byte 2120.
  while (!rows.Full() && reader.ReadAt(AlphaEntryOffset(next_), &entry, sizeof entry)) {
    rows.Add(Format("%d", entry.number), TextOf(entry.name), TextOf(entry.column3), TextOf(entry.column4));
    ++next_;
  }
  return true;
}

}  // namespace ct
