#pragma once
// Films leaving stock: written off, or sold as ex-rental tapes. Both delete the
// record (its slot kept for the next new film) and write a log entry.

namespace ct {

struct Shop;
class Ui;


// Asks for the film, refuses one on hire, confirms, deletes and logs it.
void DeleteFilm(Shop& shop, Ui& ui);
// The deletion, then the sale price into today's takings and the log.
void SellFilm(Shop& shop, Ui& ui);

}  // namespace ct
