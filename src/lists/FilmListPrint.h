#pragma once
// The film and stock lists in print: the films by number, alphabetically,
// active, of a category, not rented since a year, overdue with their charge,
// rented today or on a day, and the stock lines. Each asks its questions, then
// prints the list whole as one job on the default printer.

namespace ct {

struct Shop;
class Ui;

// Commands 1040 to 1047 and 1073; other numbers do nothing.
void PrintFilmList(Shop& shop, Ui& ui, int command);

}  // namespace ct
