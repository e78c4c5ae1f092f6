/*
 * Pairs command numbers with the functions that run them; AddReservations also takes a day, so it
 * doesn't fit these rows.
 */
#include "reservations/ReservationCommands.h"

#include "reservations/ReservationChanges.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kAmendReservation, AmendReservation},
    {command::kDeleteReservation, DeleteReservation},
    {command::kPrintReservations, PrintReservations},
};

}  // namespace

CommandTable ReservationCommands() { return kCommands; }

}  // namespace ct
