/*
 * Builds the reservation book as raw record bytes in day order, drawing for each offered day how
 * many slots are taken and then a member text and a film text for each.
 */
#include "demo/DemoReservations.h"

#include "core/FixedText.h"
#include "records/ReservationDay.h"

namespace ct::demo {
namespace {

int ReservationsOn(int day, DemoRandom& random) {
  if (day == 0) return random.Between(2, 4);
  if (day < 7) return random.Between(0, 3);
  return random.Percent(10) ? 1 : 0;
}

}  // namespace

std::string DemoReservationBook(const std::vector<std::string>& memberTexts, const std::vector<std::string>& filmTexts,
                                DemoRandom random) {
  std::string book;
  book.reserve(sizeof(ReservationDay) * kReservationRecords);
  for (int day = 0; day < kReservationRecords; ++day) {
    ReservationDay record = EmptyReservationDay(day);
    // With an empty list the count must be 0, since Below needs at least 1 to choose from.
    const int count =
        day < kReservationDaysOffered && !memberTexts.empty() && !filmTexts.empty() ? ReservationsOn(day, random) : 0;
    for (int slot = 0; slot < count; ++slot) {
      record.slotState[slot] = ReservationDay::kOccupied;
      SetText(record.memberText[slot],
              memberTexts[static_cast<std::size_t>(random.Below(static_cast<int>(memberTexts.size())))]);
      SetText(record.filmText[slot],
              filmTexts[static_cast<std::size_t>(random.Below(static_cast<int>(filmTexts.size())))]);
    }
    record.count = count;
    // A record is added even for a day with no reservations, because a day is found by its
    // position.
    book.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return book;
}

}  // namespace ct::demo
