#pragma once
// The reservations of one day of the book in print, under their own header
// (the title of the day's reservation list, on every page, without a page
// number): one line per occupied slot, "End output." after the last.
//
//   PrintReservationDay(ui, shop.reservation,
//                       ReservationsTitle(date.weekday, date.day, date.month, date.year, shop.reservation.count));

#include <string>
#include <string_view>

#include "platform/Ui.h"
#include "records/ReservationDay.h"

namespace ct {

// "Reservations: %s %d/%d/%d  Total: %d": the weekday's name, the date and
// the day's reservation count.
std::string ReservationsTitle(int weekday, int day, int month, int year, int count);

// Prints the day whole as one cancellable job ("Cinetrove"); nothing without
// a default printer.
void PrintReservationDay(Ui& ui, const ReservationDay& day, std::string_view title);

}  // namespace ct
