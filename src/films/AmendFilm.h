#pragma once
// Correcting a film's details. Unlike the member amendment it leaves no entry
// in the operations log.

namespace ct {

struct Shop;
class Ui;


// Asks for the film, opens it in the amend form and stores the checked record;
// a refused check ends the command with nothing stored.
void AmendFilm(Shop& shop, Ui& ui);

}  // namespace ct
