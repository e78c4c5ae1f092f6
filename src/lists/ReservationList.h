#pragma once
// A day of the reservation book in the list window.

namespace ct {

struct Shop;
class Ui;

// The day `dayOffset` days after today (0 = today), already read into the
// shop's reservation buffer.
void ShowReservationList(Shop& shop, Ui& ui, int dayOffset);

// The day chosen, then its list.
void ListReservations(Shop& shop, Ui& ui);

}  // namespace ct
