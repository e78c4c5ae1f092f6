#pragma once
// The films rented (1089) or returned (1080, F6) most recently.

namespace ct {

struct Shop;
class Ui;

void ShowRecentFilms(Shop& shop, Ui& ui, int kind);

}  // namespace ct
