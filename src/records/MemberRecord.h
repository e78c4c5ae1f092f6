#pragma once
// One record of member.dat, exactly as it lies in the file.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/Stamps.h"

namespace ct {

static_assert(std::endian::native == std::endian::little, "the record files are little-endian");

// The category of a card stopped as lost.
inline constexpr std::int32_t kStoppedCardCategory = 1000;

#pragma pack(push, 1)
struct MemberRecord {
  std::int32_t number;  // 1 or more; -1 = deleted
  char title[6];
  char initial[8];
  char surname[30];  // its first two characters are the slot's sort key
  char road[30];
  char area[30];
  char town[30];
  char postcode[10];
  char telephone[20];
  std::int32_t category;  // 1..2000; kStoppedCardCategory marks a stopped card
  char pin[20];
  char comment[30];
  char creditCard[40];
  char family1[30];
  char family2[30];
  std::int32_t totalHired;
  char dateOfBirth[12];
  char joinDate[12];
  StampText lastUsed;  // "NEW" until the first rental
  StampText lastReturned;
  std::int32_t lastItems[10];  // the latest returns, newest in [9]; 0 = none
  float owed;                  // positive: the member owes the shop; negative: credit
  float transactionTotal;
  std::int32_t transactionOpen;  // 2 while items are on hire, else 0
  std::int32_t onHireFilms[10];  // 0 = free place
  std::int32_t reservedInts[10];
  StampText onHireOut[10];
  StampText onHireDue[10];
  std::int32_t hasPicture;  // 1 = m<number>.bmp exists
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<MemberRecord> && std::is_standard_layout_v<MemberRecord>);
static_assert(sizeof(MemberRecord) == 838);
static_assert(offsetof(MemberRecord, number) == 0);
static_assert(offsetof(MemberRecord, title) == 4);
static_assert(offsetof(MemberRecord, initial) == 10);
static_assert(offsetof(MemberRecord, surname) == 18);
static_assert(offsetof(MemberRecord, road) == 48);
static_assert(offsetof(MemberRecord, area) == 78);
static_assert(offsetof(MemberRecord, town) == 108);
static_assert(offsetof(MemberRecord, postcode) == 138);
static_assert(offsetof(MemberRecord, telephone) == 148);
static_assert(offsetof(MemberRecord, category) == 168);
static_assert(offsetof(MemberRecord, pin) == 172);
static_assert(offsetof(MemberRecord, comment) == 192);
static_assert(offsetof(MemberRecord, creditCard) == 222);
static_assert(offsetof(MemberRecord, family1) == 262);
static_assert(offsetof(MemberRecord, family2) == 292);
static_assert(offsetof(MemberRecord, totalHired) == 322);
static_assert(offsetof(MemberRecord, dateOfBirth) == 326);
static_assert(offsetof(MemberRecord, joinDate) == 338);
static_assert(offsetof(MemberRecord, lastUsed) == 350);
static_assert(offsetof(MemberRecord, lastReturned) == 366);
static_assert(offsetof(MemberRecord, lastItems) == 382);
static_assert(offsetof(MemberRecord, owed) == 422);
static_assert(offsetof(MemberRecord, transactionTotal) == 426);
static_assert(offsetof(MemberRecord, transactionOpen) == 430);
static_assert(offsetof(MemberRecord, onHireFilms) == 434);
static_assert(offsetof(MemberRecord, reservedInts) == 474);
static_assert(offsetof(MemberRecord, onHireOut) == 514);
static_assert(offsetof(MemberRecord, onHireDue) == 674);
static_assert(offsetof(MemberRecord, hasPicture) == 834);

}  // namespace ct
