#pragma once
// Adding films to stock, one copy after another.

namespace ct {

struct Shop;
class Ui;


// The NEW FILM form, checked and stored until the operator closes it with OK
// or Cancel; "Next" opens a blank form, "Multiple" the same film again under
// the next free number.
void NewFilm(Shop& shop, Ui& ui);

}  // namespace ct
