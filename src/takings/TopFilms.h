#pragma once
// Command 1038, "Films by category": the most rented films of a category,
// ranked into "f2.dat" for the top-films list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lists/AlphaEntry.h"

namespace ct {

struct Shop;
class Ui;

// A film kept for the ranking: its rental count and its entry of "f2.dat".
struct RankedFilm {
  std::int32_t count = 0;
  AlphaEntry entry{};
};

// Keeps at most 100 films: while there is room every film joins; after that a
// film replaces the first of the least rented when it was rented more.
class TopFilmRanking {
 public:
  static constexpr std::size_t kKept = 100;
  void Offer(const RankedFilm& film);
  // Most rented first; equal counts as the exchange sort leaves them.
  std::vector<RankedFilm> Sorted() const;

 private:
  std::vector<RankedFilm> kept_;
};

// The category the operator chose: "" for every category, else its code.
// Nothing when the operator cancelled, film.dat could not be read, no film
// was kept or f2.dat could not be written (each with its message, if any).
std::optional<std::string> RankTopFilms(Shop& shop, Ui& ui);

// Command 1038: the ranking, then the top-films list.
void TopFilmsByCategory(Shop& shop, Ui& ui);

}  // namespace ct
