#pragma once
// The film and stock lists of the list window, by list kind: the films from a
// number, by category, format, actor or director, the overdue, active and
// rented-today films, the films rented on a day, the alphabetical film list,
// the stock lines, and the top films of a ranking.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

// Kinds 1029 to 1037 and 1039 (through the film index), 1030 (alphabetical,
// from f2.dat) and 1022 (the stock lines). Other numbers do nothing.
void ShowFilmList(Shop& shop, Ui& ui, int kind);

// Kind 1038: f2.dat as the top-films ranking has just written it, for the
// category code it was made for ("" for every category).
void ShowTopFilmsList(Shop& shop, Ui& ui, std::string_view category);

}  // namespace ct
