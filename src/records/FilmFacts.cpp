/*
 * Boils a film record down to its category and, when live and on hire, its due date, and stores
 * that per slot. A change runs MakeRoomForSlot, then HoldFacts, then ReplaceSlotFacts, which
 * indexes the table unchecked. That last step keeps categories, hire bits, due dates and tally in
 * agreement.
 */
#include "records/FilmFacts.h"

#include <cstring>
#include <new>

namespace ct {

FilmSlotFacts FilmFactsOf(const FilmRecord& film) {
  FilmSlotFacts facts;
  std::memcpy(facts.category, film.category, sizeof facts.category);
  // The number is tested too, so a deleted record that still names a hirer counts as not on hire.
  facts.due = film.number > 0 && film.onHireTo != 0 ? DueDateOfStamp(film.returnDate) : kNotOnHire;
  return facts;
}

DueDate DueAt(const FilmFacts& facts, std::int32_t slot) {
  const DueDate* due = IsOnHireAt(facts, slot) ? facts.dues.Find(slot) : nullptr;
  return due ? *due : kNotOnHire;
}

FilmSlotFacts FactsAt(const FilmFacts& facts, std::int32_t slot) {
  FilmSlotFacts at;
  std::memcpy(at.category, facts.categories[static_cast<std::size_t>(slot)].text, sizeof at.category);
  at.due = DueAt(facts, slot);
  return at;
}

bool MakeRoomForSlot(FilmFacts& facts, std::int32_t slot) {
  const auto needed = static_cast<std::size_t>(slot) + 1;
  if (facts.categories.size() >= needed) return true;
  try {
    facts.categories.resize(needed, CategoryCode{});
  } catch (const std::bad_alloc&) {
    return false;
  }
  return facts.onHire.Grow(needed);
}

void HoldFacts(FilmFacts& facts, const FilmSlotFacts& now) {
  if (!IsOnHire(now)) return;
  facts.out.Hold(now.due);
  facts.dues.MakeRoom();
}

FilmSlotFacts ReplaceSlotFacts(FilmFacts& facts, std::int32_t slot, const FilmSlotFacts& now) {
  // Read before the writes below, since the tally's Remove and the returned value both need the
  // old facts.
  const FilmSlotFacts before = FactsAt(facts, slot);
  if (IsOnHire(now)) {
    facts.out.Add(now.due);
    facts.dues.Put(slot, now.due);
  } else {
    facts.dues.Erase(slot);
  }
  if (IsOnHire(before)) facts.out.Remove(before.due);
  facts.onHire.Set(slot, IsOnHire(now));
  std::memcpy(facts.categories[static_cast<std::size_t>(slot)].text, now.category, sizeof now.category);
  return before;
}

}  // namespace ct
