#pragma once
// The film lists that follow the film index: 1029, 1031 to 1037, 1039.

namespace ct {

struct Shop;
class Ui;

void ShowFilmIndexList(Shop& shop, Ui& ui, int kind);

}  // namespace ct
