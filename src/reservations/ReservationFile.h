#pragma once
// "resn.dat": 30 reservation days of fixed size. A day is read into and saved
// from the shop's one reservation buffer; the file is opened and closed around
// each access.

namespace ct {

struct Shop;
class Ui;

// Reads record `day` (0..29) into shop.reservation. Whatever of it the file
// does not hold reads as empty, and the buffer always belongs to `day`. A
// position outside the book fails like a file that cannot be opened.
bool ReadReservationDay(Shop& shop, Ui& ui, int day);

// Writes the buffer over the record at its own position, and nothing else.
bool SaveReservationDay(Shop& shop, Ui& ui);

// Empties the buffer and replaces the file with 30 empty days.
bool CreateReservationFile(Shop& shop, Ui& ui);

// Moves the book on by `daysElapsed` days: record i becomes record i - n, the
// days at the far end are empty, and past days are dropped. 28 days or more
// empty the whole book. The file is replaced as a whole, so a crash leaves the
// old book or the new one (and with the day's other changes, when a unit is open).
bool RotateReservationDays(Shop& shop, Ui& ui, int daysElapsed);

}  // namespace ct
