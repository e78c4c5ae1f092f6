#pragma once
// Command 1065, "Transaction data".

namespace ct {

struct Shop;
class Ui;

// Asks for a member number and shows that member's items on hire when a
// transaction is open.
void TransactionData(Shop& shop, Ui& ui);

}  // namespace ct
