/*
 * Numbered lookups go through AskForRecord, whose last argument decides whether the film is shown;
 * the title search goes straight to FindFilm.
 */
#include "films/FilmLookup.h"

#include "data/RecordLookup.h"
#include "shop/Shop.h"

namespace ct {

std::int32_t LookUpFilm(Shop& shop, Ui& ui, std::string_view question) {
  return AskForRecord(shop, ui, shop.films, question, false);
}

void ShowFilmByNumber(Shop& shop, Ui& ui) { AskForRecord(shop, ui, shop.films, "Enter the film number:", true); }

void FindFilmByTitle(Shop& shop, Ui& ui) { FindFilm(shop, ui, 0, true); }

}  // namespace ct
