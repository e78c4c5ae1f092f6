#pragma once
// One record of film.dat, exactly as it lies in the file.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/Stamps.h"

namespace ct {

static_assert(std::endian::native == std::endian::little, "the record files are little-endian");

#pragma pack(push, 1)
struct FilmRecord {
  std::int32_t number;  // 1 or more; -1 = deleted
  char title[35];       // its first two characters are the slot's sort key
  char category[4];     // one of the nine category codes
  char certificate[3];
  char supplier[4];
  char actor[20];
  char director[20];
  char format[6];
  std::int32_t chargeBand;  // 1..8
  char datePurchased[11];
  float cost;
  std::int32_t rentalCount;
  float totalRevenue;
  StampText lastHireDate;
  std::int32_t onHireTo;  // the member who has it; 0 = in the shop
  StampText returnDate;
  std::int32_t lastHiredBy[3];  // newest in [2]; 0 = none
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<FilmRecord> && std::is_standard_layout_v<FilmRecord>);
static_assert(sizeof(FilmRecord) == 171);
static_assert(offsetof(FilmRecord, number) == 0);
static_assert(offsetof(FilmRecord, title) == 4);
static_assert(offsetof(FilmRecord, category) == 39);
static_assert(offsetof(FilmRecord, certificate) == 43);
static_assert(offsetof(FilmRecord, supplier) == 46);
static_assert(offsetof(FilmRecord, actor) == 50);
static_assert(offsetof(FilmRecord, director) == 70);
static_assert(offsetof(FilmRecord, format) == 90);
static_assert(offsetof(FilmRecord, chargeBand) == 96);
static_assert(offsetof(FilmRecord, datePurchased) == 100);
static_assert(offsetof(FilmRecord, cost) == 111);
static_assert(offsetof(FilmRecord, rentalCount) == 115);
static_assert(offsetof(FilmRecord, totalRevenue) == 119);
static_assert(offsetof(FilmRecord, lastHireDate) == 123);
static_assert(offsetof(FilmRecord, onHireTo) == 139);
static_assert(offsetof(FilmRecord, returnDate) == 143);
static_assert(offsetof(FilmRecord, lastHiredBy) == 159);

}  // namespace ct
