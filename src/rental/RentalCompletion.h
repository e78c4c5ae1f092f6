#pragma once
// The two ends of a rental transaction once the RENTAL dialog has closed.

namespace ct {

struct Shop;
class Ui;
class ChangeUnit;

// Writes the member and every film entered, counts the items, logs the
// transaction, moves the transaction number on and saves the configuration,
// all as the one unit the rental opened, then reports it in the message pane.
void CompleteRental(Shop& shop, Ui& ui, ChangeUnit& unit);

// Logs what a debt settled before the dialog came to, and saves the
// configuration, with that debt's member write; the items entered are dropped.
void AbandonRental(Shop& shop, Ui& ui, ChangeUnit& unit);

}  // namespace ct
