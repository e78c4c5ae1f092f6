#pragma once
// Finding a film: the two commands that only show one, and the lookup every
// other film command asks through.

#include <cstdint>
#include <string_view>

namespace ct {

struct Shop;
class Ui;

inline constexpr std::string_view kFilmQuestion = "Enter the film number (Enter to find):";

// Asks the question (initial text "1"): a number is looked up without showing
// the film, an empty answer leads to the title search and FIND FILM. The
// number of the film made current, or 0 for none (Cancel, not found).
std::int32_t LookUpFilm(Shop& shop, Ui& ui, std::string_view question = kFilmQuestion);

// Command 1027 (F5): a film by number, shown in FILM.
void ShowFilmByNumber(Shop& shop, Ui& ui);
// Command 1028 (F2): the title search at once.
void FindFilmByTitle(Shop& shop, Ui& ui);

}  // namespace ct
