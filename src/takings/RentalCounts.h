#pragma once
// Today's and this month's rental counts by film category and by charge band,
// shown read-only in the charge band dialog.

namespace ct {

struct Shop;
class Ui;

// Command 1066: the nine categories, today then the month.
void RentalsByCategory(Shop& shop, Ui& ui);
// Command 1067: the nine charge bands, today then the month.
void RentalsByBand(Shop& shop, Ui& ui);

}  // namespace ct
