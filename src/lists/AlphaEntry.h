#pragma once
// One entry of the alphabetical files "m2.dat" (members by surname) and
// "f2.dat" (films by title): 106 bytes, entries back to back from offset 0.
// The four fields are the four cells of a list row.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

static_assert(std::endian::native == std::endian::little, "the alphabetical files are little-endian");

#pragma pack(push, 1)
struct AlphaEntry {
  std::int32_t number;  // member or film number
  char name[42];        // surname or title: the text the file is ordered by
  char column3[30];     // members: title and initial; films: supplier (ranking: rental count)
  char column4[30];     // members: road; films: charge band (ranking: last hire date)
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<AlphaEntry> && std::is_standard_layout_v<AlphaEntry>);
static_assert(sizeof(AlphaEntry) == 106);
static_assert(offsetof(AlphaEntry, number) == 0);
static_assert(offsetof(AlphaEntry, name) == 4);
static_assert(offsetof(AlphaEntry, column3) == 46);
static_assert(offsetof(AlphaEntry, column4) == 76);

// Texts end with a zero byte inside their field, and the rest of the field is
// zero too, so a file built twice from the same records is the same file.
AlphaEntry AlphaEntryOf(const MemberRecord& member);
AlphaEntry AlphaEntryOf(const FilmRecord& film);

// Entry k lies at byte 106 * k.
constexpr std::int64_t AlphaEntryOffset(std::int64_t k) { return k * static_cast<std::int64_t>(sizeof(AlphaEntry)); }

}  // namespace ct
