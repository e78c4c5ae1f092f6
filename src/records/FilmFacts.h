#pragma once
// What the film lists and the activity count need of each film slot, kept in
// memory beside the sort keys: the category code and, for a live film on
// hire, the due date. The lists pass over the films they do not take without
// reading them, and the status counts without reading the file.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Calendar.h"
#include "core/LargeArrayAllocator.h"
#include "records/DueTally.h"
#include "records/FilmRecord.h"
#include "records/SlotBits.h"
#include "records/SlotMap.h"

namespace ct {

// No stamp reads as this date.
inline constexpr DueDate kNotOnHire{INT8_MIN, INT8_MIN, INT16_MIN};

// The facts of one slot.
struct FilmSlotFacts {
  char category[4];  // the record's field, byte for byte
  DueDate due;       // kNotOnHire unless the film is live and on hire
};
// What a slot holding nothing counted has: a deleted film in the shop.
inline constexpr FilmSlotFacts kNoFilmFacts{{}, kNotOnHire};

FilmSlotFacts FilmFactsOf(const FilmRecord& film);
inline bool IsOnHire(const FilmSlotFacts& facts) { return !(facts.due == kNotOnHire); }

// Trivial, as SortKey: sizing the table of a whole file writes nothing.
struct CategoryCode {
  char text[4];
};
static_assert(std::is_trivial_v<CategoryCode> && sizeof(CategoryCode) == 4);
using CategoryTable = std::vector<CategoryCode, LargeArrayAllocator<CategoryCode>>;

// Only the category is kept for every slot; the few films on hire have a bit
// and their due date apart.
struct FilmFacts {
  CategoryTable categories;  // one per slot of film.dat; a slot beyond is not known
  SlotBits onHire;           // the live films on hire
  SlotMap<DueDate> dues;     // theirs
  DueTally out;              // the films on hire by due date
};

inline std::size_t KnownSlots(const FilmFacts& facts) { return facts.categories.size(); }
// Of a known slot: whether its category reads as `code` does. Four bytes
// compared, up to the first NUL of the slot's.
inline bool HasCategoryAt(const FilmFacts& facts, std::int32_t slot, std::string_view code) {
  // No field's text is longer, or holds a NUL.
  if (code.size() > 4 || code.find('\0') != std::string_view::npos) return false;
  const char* held = facts.categories[static_cast<std::size_t>(slot)].text;
  for (std::size_t i = 0; i < 4; ++i) {
    const char wanted = i < code.size() ? code[i] : '\0';
    if (held[i] != wanted) return false;
    if (wanted == '\0') return true;
  }
  return true;
}
inline bool IsOnHireAt(const FilmFacts& facts, std::int32_t slot) { return facts.onHire.Test(slot); }
// kNotOnHire for a film in the shop.
DueDate DueAt(const FilmFacts& facts, std::int32_t slot);
FilmSlotFacts FactsAt(const FilmFacts& facts, std::int32_t slot);

// The table reaches the slot, the new slots holding nothing counted; false
// (unchanged) without memory.
bool MakeRoomForSlot(FilmFacts& facts, std::int32_t slot);
// The slot now holds a film with these facts, and the tally follows. Gives
// the facts the slot had. Needs no memory once HoldFacts has made room for
// them (putting back what it gave always has room).
FilmSlotFacts ReplaceSlotFacts(FilmFacts& facts, std::int32_t slot, const FilmSlotFacts& now);
void HoldFacts(FilmFacts& facts, const FilmSlotFacts& now);

}  // namespace ct
