#pragma once
// Walking through the members from a start number and offering, one by one,
// those who have not rented for six months for deletion.

namespace ct {

struct Shop;
class Ui;


void PruneMembers(Shop& shop, Ui& ui);

}  // namespace ct
