#pragma once
// A lost card: the member's card is stopped (category 1000) and the record may
// be copied to a new number, the member's new card.

namespace ct {

struct Shop;
class Ui;


void LostCard(Shop& shop, Ui& ui);

}  // namespace ct
