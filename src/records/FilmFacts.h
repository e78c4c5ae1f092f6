#pragma once
// What the film lists and the activity count need of each film slot, kept in
// memory beside the sort keys: the category code and, for a live film on
// hire, the due date. The lists pass over the films they do not take without
// reading them, and the status counts without reading the file.

#include <climits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Calendar.h"
#include "core/FixedText.h"
#include "core/LargeArrayAllocator.h"
#include "records/DueTally.h"
#include "records/FilmRecord.h"

namespace ct {

// No stamp reads as this date.
inline constexpr DueDate kNotOnHire{INT8_MIN, INT8_MIN, INT16_MIN};

// Trivial, as SortKey: sizing the table of a whole file writes nothing.
struct FilmSlotFacts {
  char category[4];  // the record's field, byte for byte
  DueDate due;       // kNotOnHire unless the film is live and on hire
};
static_assert(std::is_trivial_v<FilmSlotFacts> && sizeof(FilmSlotFacts) == 8);

// What a slot holding nothing counted has: a deleted film in the shop.
inline constexpr FilmSlotFacts kNoFilmFacts{{}, kNotOnHire};

// From a record, or from the bytes of one as they lie in the file.
FilmSlotFacts FilmFactsOf(const FilmRecord& film);
FilmSlotFacts FilmFactsOfBytes(const unsigned char* record);

inline bool IsOnHire(const FilmSlotFacts& facts) { return !(facts.due == kNotOnHire); }
inline std::string_view CategoryOf(const FilmSlotFacts& facts) { return TextOf(facts.category); }

using FilmSlotTable = std::vector<FilmSlotFacts, LargeArrayAllocator<FilmSlotFacts>>;

struct FilmFacts {
  FilmSlotTable bySlot;  // one per slot of film.dat; a slot beyond is not known
  DueTally out;         // the live films on hire by due date
};

// The slot now holds a film with these facts, and the tally follows. Gives
// the facts the slot had. Needs no memory when the new due date is held (a
// change put back always is), so HoldFacts first makes a change that cannot fail.
FilmSlotFacts ReplaceSlotFacts(FilmFacts& facts, std::int32_t slot, const FilmSlotFacts& now);
void HoldFacts(FilmFacts& facts, const FilmSlotFacts& now);

}  // namespace ct
