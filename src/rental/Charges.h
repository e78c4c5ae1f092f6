#pragma once
// What each rented item adds to the transaction total: its band price times the
// hire days, capped by the special offers, or the day-return price.

#include <cstdint>

#include "data/ConfigBlock.h"
#include "data/FilmRecord.h"

namespace ct {

struct Shop;

// The offer prices in pence; 0 switches an offer off. They are never saved, so
// every run starts with all three off.
struct SpecialOffers {
  std::int32_t twoFilms = 0;    // any two films for a set price
  std::int32_t threeFilms = 0;  // any three films for a set price
  std::int32_t allFilms = 0;    // all films one price
};

// The price of a charge band in pence; a band outside 1..9 has none.
std::int32_t BandPrice(const ConfigBlock& config, std::int32_t band);

// Raises, or for the item that completes an offer replaces, the current
// member's transactionTotal for the item entered n-th in this rental (from 1),
// hired for `days` days.
void ItemCharge(Shop& shop, const FilmRecord& film, int n, int days, bool dayReturn);

}  // namespace ct
