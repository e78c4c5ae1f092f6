#pragma once
// The rental transaction: one member takes one or more films.

namespace ct {

struct Shop;
class Ui;

// Finds the member, settles a stopped card and a debt, runs the RENTAL dialog
// and completes or abandons the transaction. A day return prices every item at
// the day-return band and makes it due back the same day.
void RunRental(Shop& shop, Ui& ui, bool dayReturn);

}  // namespace ct
