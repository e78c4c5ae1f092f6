#pragma once
// The RENTAL dialog's ITEM button: one film added to the transaction, found by
// its number or by the first letters of its title, checked free, priced and
// stamped with its hire and due times.

#include <string_view>

namespace ct {

struct Shop;
struct DialogModel;
struct RentalTransaction;
class Ui;

// Every refusal is a message box and leaves the transaction as it was; an
// empty or negative film number finishes the transaction instead.
void EnterItem(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog);
// The same for a film number read by the barcode scanner while the dialog
// waits: as if ITEM had been pressed and the number typed.
void EnterScannedItem(Shop& shop, Ui& ui, RentalTransaction& rental, DialogModel& dialog, std::string_view digits);

}  // namespace ct
