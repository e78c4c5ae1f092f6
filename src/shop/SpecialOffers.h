#pragma once
// The special offers of the rental charges.

#include <cstdint>

namespace ct {

// The offer prices in pence; 0 switches an offer off. They are never saved, so
// every run starts with all three off.
struct SpecialOffers {
  std::int32_t twoFilms = 0;    // any two films for a set price
  std::int32_t threeFilms = 0;  // any three films for a set price
  std::int32_t allFilms = 0;    // all films one price
};

}  // namespace ct
