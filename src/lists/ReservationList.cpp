// The reservations of one day of the book, 13 to a page.

#include "lists/ReservationList.h"

#include <string>

#include "core/FixedText.h"
#include "data/ListWindow.h"
#include "reservations/DayDate.h"
#include "reservations/ReservationChanges.h"
#include "records/ReservationDay.h"
#include "shop/Shop.h"
#include "core/Stamps.h"

namespace ct {
namespace {

class ReservationRows : public ListSource {
 public:
  bool Fill(Shop& shop, Ui&, ListRows& rows) override {
    const ReservationDay& day = shop.reservation;
    // The place is kept from page to page: when a page fills after slot 12, next_ is already 13
    // and the next page starts there, repeating and missing nothing.
    for (; next_ < ReservationDay::kSlots && !rows.Full(); ++next_) {
      if (day.slotState[next_] == ReservationDay::kFree) continue;
      // Places count from 1 and keep their gaps: with slots 0 and 2 taken, the list shows places 1
      // and 3.
      rows.Add(Format("%d", next_ + 1), TextOf(day.filmText[next_]), TextOf(day.memberText[next_]), {});
    }
    return true;
  }

 private:
  int next_ = 0;  // the next slot
};

}  // namespace

void ShowReservationList(Shop& shop, Ui& ui, int dayOffset) {
  const CalendarDay date = DayDate(shop, dayOffset);
  const std::string title = Format("Reservations: %s %d/%d/%d  Total: %d", kWeekdayNames[date.weekday], date.day,
                                   date.month, date.year, shop.reservation.count);
  ReservationRows rows;
  ShowPagedList(shop, ui, title, rows, {"Place", "Film", "Member", ""});
}

void ListReservations(Shop& shop, Ui& ui) {
  // Today is day 0, but the test asks whether a day was chosen, not for its value, so today is
  // listed too.
  if (const auto day = ChooseReservedDay(shop, ui)) ShowReservationList(shop, ui, *day);
}

}  // namespace ct
