#include "records/FilmFacts.h"

#include <cstddef>
#include <cstring>

#include "records/RecordBytes.h"

namespace ct {

FilmSlotFacts FilmFactsOf(const FilmRecord& film) {
  return FilmFactsOfBytes(reinterpret_cast<const unsigned char*>(&film));
}

FilmSlotFacts FilmFactsOfBytes(const unsigned char* record) {
  FilmSlotFacts facts;
  std::memcpy(facts.category, record + offsetof(FilmRecord, category), sizeof facts.category);
  const bool onHire = FieldAt<std::int32_t>(record, offsetof(FilmRecord, number)) > 0 &&
                      FieldAt<std::int32_t>(record, offsetof(FilmRecord, onHireTo)) != 0;
  facts.due = onHire ? DueDateOf(StampAt(record, offsetof(FilmRecord, returnDate))) : kNotOnHire;
  return facts;
}

void HoldFacts(FilmFacts& facts, const FilmSlotFacts& now) {
  if (IsOnHire(now)) facts.out.Hold(now.due);
}

FilmSlotFacts ReplaceSlotFacts(FilmFacts& facts, std::int32_t slot, const FilmSlotFacts& now) {
  FilmSlotFacts& kept = facts.bySlot[static_cast<std::size_t>(slot)];
  const FilmSlotFacts before = kept;
  if (IsOnHire(now)) facts.out.Add(now.due);
  if (IsOnHire(before)) facts.out.Remove(before.due);
  kept = now;
  return before;
}

}  // namespace ct
