#pragma once
// The reservation commands: adding reservations to a day, amending and
// deleting one, printing a day; and the day choice they share with the list.

#include <optional>

namespace ct {

struct Shop;
class Ui;

// Command 1085, from the toolbar's day list: reservations entered one after
// another for the day `day` days after today, until an empty member text.
void AddReservations(Shop& shop, Ui& ui, int day);

// The day list under "Select day:", the chosen day read into the buffer.
// Nothing on Cancel, when the book cannot be read, or (with its message) when
// the day holds no reservations.
std::optional<int> ChooseReservedDay(Shop& shop, Ui& ui);

void AmendReservation(Shop& shop, Ui& ui);   // command 1087
void DeleteReservation(Shop& shop, Ui& ui);  // command 1088
void PrintReservations(Shop& shop, Ui& ui);  // command 1091

}  // namespace ct
