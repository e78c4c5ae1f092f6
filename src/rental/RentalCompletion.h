#pragma once
// The two ends of a rental transaction once the RENTAL dialog has closed.

namespace ct {

struct Shop;
struct RentalTransaction;
class Ui;

// Writes the member and every film entered, counts the items, logs the
// transaction, moves the transaction number on and saves the configuration,
// all into the unit the rental opened. False when film.dat is not there (its
// message shown): the rental goes no further, and none of it may stand.
bool CompleteRental(Shop& shop, Ui& ui, RentalTransaction& rental);

// The summary lines of a completed rental in the message pane, once its
// changes stand.
void ReportRental(Shop& shop, const RentalTransaction& rental);

// Logs what a debt settled before the dialog came to, and saves the
// configuration, into the unit that holds that debt's member write; the items
// entered are dropped.
void AbandonRental(Shop& shop, Ui& ui, const RentalTransaction& rental);

}  // namespace ct
