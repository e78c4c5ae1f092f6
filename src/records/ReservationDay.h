#pragma once
// One day of the reservation book: up to 200 reservations, each a free text
// about the member and one about the film. "resn.dat" holds 30 of these, record
// k being the day k days after today.

#include <cstddef>
#include <cstdint>

namespace ct {

#pragma pack(push, 1)

struct ReservationDay {
  static constexpr int kSlots = 200;
  static constexpr int kTextEntries = 202;  // two spare entries for closing up after a deletion
  static constexpr int kTextChars = 30;     // at most 29 characters and a zero byte
  static constexpr std::int32_t kOccupied = 2;
  static constexpr std::int32_t kFree = 0;

  std::int32_t day;                 // the record's own position in the file; saves go there
  std::int32_t slotState[kSlots];   // kOccupied or kFree
  std::int32_t count;               // slots 0 .. count - 1 are occupied, in the order added
  std::int32_t spare;
  char memberText[kTextEntries][kTextChars];
  char filmText[kTextEntries][kTextChars];
};

#pragma pack(pop)

static_assert(sizeof(ReservationDay) == 12932);
static_assert(offsetof(ReservationDay, day) == 0);
static_assert(offsetof(ReservationDay, slotState) == 4);
static_assert(offsetof(ReservationDay, count) == 804);
static_assert(offsetof(ReservationDay, spare) == 808);
static_assert(offsetof(ReservationDay, memberText) == 812);
static_assert(offsetof(ReservationDay, filmText) == 6872);

// The book's shape: days 0 to 27 are offered, 28 and 29 stay empty.
inline constexpr int kReservationRecords = 30;
inline constexpr int kReservationDaysOffered = 28;

// An empty record for position `day`.
inline ReservationDay EmptyReservationDay(int day) {
  ReservationDay record{};
  record.day = day;
  return record;
}

}  // namespace ct
