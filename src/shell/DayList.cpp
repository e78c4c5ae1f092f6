/*
 * Turns day offsets into list texts and a chosen entry back into a reservation; the entry number
 * is itself the offset from today.
 */
#include "shell/DayList.h"

#include "core/FixedText.h"
#include "reservations/DayDate.h"
#include "reservations/ReservationChanges.h"
#include "shop/Shop.h"
#include "core/Stamps.h"

namespace ct {

std::vector<std::string> DayListEntries(const Shop& shop) {
  std::vector<std::string> entries;
  for (int d = 0; d < kDayListEntries; ++d) {
    const CalendarDay date = DayDate(shop, d);
    entries.push_back(Format("%s %d/%d/%d", kWeekdayNames[date.weekday], date.day, date.month, date.year));
  }
  return entries;
}

void ChooseDay(Shop& shop, Ui& ui, int entry) {
  // An entry outside 0 to 27, such as -1, is ignored.
  if (entry < 0 || entry >= kDayListEntries) return;
  AddReservations(shop, ui, entry);  // command 1085
}

}  // namespace ct
