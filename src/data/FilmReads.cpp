/*
 * Looks film numbers up in the index held in memory and reads the records at given slots from the
 * film file, so a caller finds slots first and reads second.
 */
#include "data/FilmReads.h"

#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

std::optional<std::int32_t> FilmSlot(const Shop& shop, std::int32_t number) {
  const IndexPosition at = FindEntry(shop.films.index, number);
  if (!at.found) return std::nullopt;
  return shop.films.index.pairs[at.position].slot;
}

std::optional<std::vector<FilmRecord>> ReadFilms(Shop& shop, Ui& ui, const std::vector<std::int32_t>& slots) {
  using Kind = RecordKind<FilmRecord>;
  RecordReader reader(shop.File(Kind::kFileName));
  if (!reader.IsOpen()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return std::nullopt;
  }
  // The result keeps the order of the slots, duplicates included: films[i] belongs to slots[i].
  // One failed read gives up the whole list.
  std::vector<FilmRecord> films(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!ReadRecordAt(reader, slots[i], films[i])) {
      ui.Message(Kind::kReadFailed, "Problem");
      return std::nullopt;
    }
  }
  return films;
}

}  // namespace ct
