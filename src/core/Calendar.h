#pragma once
// When a hired item is due back and how many days it is late. The hire day ends
// at the shop's return deadline: an item is due on its due date by that time,
// and each further deadline that passes adds a day.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Clock.h"

namespace ct {

// The due stamp "HH:MMDD/MM/YYYY" of an item hired at `now` for `days` days
// (1..14). It carries the time of day of the hire.
std::string DueStampAt(const ClockReading& now, int days);

// Days (0 or more) by which an item with this due stamp is late at `now`, with
// the deadline "HH:MM" read by position. Only the date of the stamp counts, and
// the year only when the due date is in the current month or a later one: a due
// date more than a year back counts as if it lay within the last twelve months.
int OverdueDaysAt(const ClockReading& now, std::string_view returnDeadline, std::string_view dueStamp);

// The minutes after midnight of a return deadline "HH:MM", read by position.
int DeadlineMinutes(std::string_view returnDeadline);

// The day, month and year of a due stamp as the overdue count reads them: the
// numbers written from its characters 5, 8 and 11 (two, two and four of them),
// 0 where the stamp ends first. Small enough to keep one per film in memory,
// and the count on it is the count on the stamp.
struct DueDate {
  std::int8_t day;
  std::int8_t month;
  std::int16_t year;
  friend bool operator==(const DueDate&, const DueDate&) = default;
};
static_assert(sizeof(DueDate) == 4);
DueDate DueDateOf(std::string_view dueStamp);
// The same from the 16 bytes of a stamp field as a record holds them: quick
// and inline for the usual stamp, "HH:MMDD/MM/YYYY", as the start-up reads
// one for every film out.
inline DueDate DueDateOfStamp(const char* stamp) {
  // Bytes 0-7 and 8-15, byte k of each in bits 8k to 8k + 7. The usual stamp
  // has digits at 5, 6, 8, 9 and 11 to 14, and no NUL before 15.
  std::uint64_t lo, hi;
  std::memcpy(&lo, stamp, 8);
  std::memcpy(&hi, stamp + 8, 8);
  constexpr std::uint64_t kNibbles = 0xF0F0F0F0F0F0F0F0, kThrees = 0x3030303030303030, kSixes = 0x0606060606060606;
  constexpr std::uint64_t kLoDigits = 0x00FFFF0000000000, kHiDigits = 0x00FFFFFFFF00FFFF;
  constexpr std::uint64_t kLoText = 0xFF000000FFFFFFFF, kHiText = 0x0000000000FF0000;
  // A digit is 0x3n with n + 6 below 16; a byte that is not adds no carry
  // that matters, as its own test fails.
  const auto digits = [&](std::uint64_t v, std::uint64_t mask) {
    return (v & mask & kNibbles) == (kThrees & mask) && ((v + (kSixes & mask)) & mask & kNibbles) == (kThrees & mask);
  };
  // The high bit of every NUL byte, without borrows between bytes.
  const auto nuls = [](std::uint64_t v) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    return ~(((v & kLow7) + kLow7) | v | kLow7);
  };
  if (digits(lo, kLoDigits) && digits(hi, kHiDigits) && (nuls(lo) & kLoText) == 0 && (nuls(hi) & kHiText) == 0) {
    const auto at = [](std::uint64_t v, int byte) { return static_cast<int>(v >> (8 * byte) & 0xF); };
    return {static_cast<std::int8_t>(at(lo, 5) * 10 + at(lo, 6)), static_cast<std::int8_t>(at(hi, 0) * 10 + at(hi, 1)),
            static_cast<std::int16_t>(((at(hi, 3) * 10 + at(hi, 4)) * 10 + at(hi, 5)) * 10 + at(hi, 6))};
  }
  return DueDateOf(std::string_view(stamp, ::strnlen(stamp, 16)));
}
int OverdueDaysAt(const ClockReading& now, std::string_view returnDeadline, DueDate due);

}  // namespace ct
