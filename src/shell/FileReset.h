#pragma once
// The emergency reset of the transaction data: the configuration's counters
// and settings, the reservations and the stock file start afresh, and the
// member and film files are cleaned of hire data; members and films stay.

namespace ct {

struct Shop;
class Ui;

void FileReset(Shop& shop, Ui& ui);

}  // namespace ct
