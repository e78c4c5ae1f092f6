#pragma once
// Test support: "resn.dat" images built field by field at their offsets.

#include <string>
#include <utility>
#include <vector>

#include "support/FieldBytes.h"

namespace ct::test {

inline constexpr std::size_t kReservationRecordSize = 12932;

using Reservation = std::pair<std::string, std::string>;  // member text, film text

// One record holding these reservations in slots 0, 1, ...; `spare` and the
// bytes after each text's zero carry a pattern, as a used file would.
inline std::string ReservationRecordImage(int day, const std::vector<Reservation>& reservations) {
  std::string b(kReservationRecordSize, '\0');
  PutInt32(b, 0, day);
  for (std::size_t s = 0; s < reservations.size(); ++s) {
    PutInt32(b, 4 + 4 * s, 2);
    PutChars(b, 812 + 30 * s, reservations[s].first);
    PutChars(b, 812 + 30 * s + reservations[s].first.size() + 1, "~left over");
    PutChars(b, 6872 + 30 * s, reservations[s].second);
  }
  PutInt32(b, 804, static_cast<std::int32_t>(reservations.size()));
  PutInt32(b, 808, reservations.empty() ? 0 : 77);
  return b;
}

// A book whose day k holds `k % 3` reservations naming the day.
inline std::string ReservationBookImage() {
  std::string book;
  for (int day = 0; day < 30; ++day) {
    std::vector<Reservation> reservations;
    for (int i = 0; i < day % 3; ++i)
      reservations.push_back({"MEMBER " + std::to_string(day) + "-" + std::to_string(i), "FILM " + std::to_string(day)});
    book += ReservationRecordImage(day, reservations);
  }
  return book;
}

inline std::string RecordOf(const std::string& book, int day) {
  return book.substr(day * kReservationRecordSize, kReservationRecordSize);
}

}  // namespace ct::test
