#include "shell/DayList.h"

#include "core/FixedText.h"
#include "reservations/DayDate.h"
#include "shop/Shop.h"
#include "core/Stamps.h"

namespace ct {
namespace {

using DayHandler = void (*)(Shop&, Ui&, int day);

// Command 1085, the reservation entry for a day; set when its work is built.
constexpr DayHandler kAddReservation = nullptr;

}  // namespace

std::vector<std::string> DayListEntries(const Shop& shop) {
  std::vector<std::string> entries;
  for (int d = 0; d < kDayListEntries; ++d) {
    const CalendarDay date = DayDate(shop, d);
    entries.push_back(Format("%s %d/%d/%d", kWeekdayNames[date.weekday], date.day, date.month, date.year));
  }
  return entries;
}

void ChooseDay(Shop& shop, Ui& ui, int entry) {
  if (entry < 0 || entry >= kDayListEntries) return;
  if (kAddReservation) kAddReservation(shop, ui, entry);
}

}  // namespace ct
