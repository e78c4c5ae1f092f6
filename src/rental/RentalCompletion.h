#pragma once
// The two ends of a rental transaction once the RENTAL dialog has closed.

namespace ct {

struct Shop;
class Ui;

// Writes the member and every film entered, counts the items, logs the
// transaction, reports it in the message pane, moves the transaction number on
// and saves the configuration.
void CompleteRental(Shop& shop, Ui& ui);

// Logs what a debt settled before the dialog came to, and saves the
// configuration; the items entered are dropped.
void AbandonRental(Shop& shop, Ui& ui);

}  // namespace ct
