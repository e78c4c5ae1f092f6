#pragma once
// The three special offers: any two films, any three films, all films one price.

namespace ct {

struct Shop;
class Ui;

void SetTwoFilmOffer(Shop& shop, Ui& ui);
void SetThreeFilmOffer(Shop& shop, Ui& ui);
void SetAllFilmsOffer(Shop& shop, Ui& ui);

}  // namespace ct
