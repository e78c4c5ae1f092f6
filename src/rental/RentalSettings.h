#pragma once
// The settings the charges and due times are worked out from: band prices and
// category codes (dialog 812), the three special offers, the return deadline
// and the default rental period.

namespace ct {

struct Shop;
class Ui;


void EditChargeBands(Shop& shop, Ui& ui);
void EditCategoryCodes(Shop& shop, Ui& ui);

void SetTwoFilmOffer(Shop& shop, Ui& ui);
void SetThreeFilmOffer(Shop& shop, Ui& ui);
void SetAllFilmsOffer(Shop& shop, Ui& ui);

void SetReturnDeadline(Shop& shop, Ui& ui);

void SetDefaultRentalPeriod(Shop& shop, Ui& ui);

}  // namespace ct
