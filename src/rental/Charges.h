#pragma once
// What each rented item adds to the transaction total: its band price times the
// hire days, capped by the special offers, or the day-return price.

#include <cstdint>

#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"

namespace ct {

struct Shop;

// The price of a charge band in pence; a band outside 1..9 has none.
std::int32_t BandPrice(const ConfigBlock& config, std::int32_t band);

// The transaction total with the item entered n-th in this rental (from 1),
// hired for `days` days: raised, or for the item that completes an offer
// replaced.
float ItemCharge(const Shop& shop, float total, const FilmRecord& film, int n, int days, bool dayReturn);

}  // namespace ct
