#include "rental/Charges.h"

#include <algorithm>

#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kDayReturnBand = 9;

// The total is kept in single-precision pounds, as the member record holds it.
// Wide products, so a damaged block's prices cannot overflow.
void Add(float& total, std::int64_t pence) { total += static_cast<float>(pence) / 100.0f; }
void Set(float& total, std::int64_t pence) { total = static_cast<float>(pence) / 100.0f; }

void Charge(float& total, const ConfigBlock& config, const SpecialOffers& offers, const FilmRecord& film, int n,
            int days, bool dayReturn) {
  if (dayReturn) {
    Add(total, BandPrice(config, kDayReturnBand));
    return;
  }
  // Any nonzero setting means one price per item, so a stray value in the
  // stored block can never make an item free.
  const std::int64_t f = config.noDayMultiply == 0 ? days : 1;
  const std::int64_t price = BandPrice(config, film.chargeBand);
  const std::int64_t a = offers.allFilms;
  const std::int64_t t2 = offers.twoFilms;
  const std::int64_t t3 = offers.threeFilms;

  if (a == 0 && t2 == 0 && t3 == 0) Add(total, price * f);

  if (a != 0 && !(t2 != 0 && n >= 2) && !(t3 != 0 && n >= 3)) Add(total, std::min(a, price) * f);

  // The item that completes an offer's count brings the total to the offer
  // price unless it is cheaper than its share; later items cost at most the share.
  if (t2 != 0) {
    if (n == 1) {
      if (a == 0) Add(total, price * f);
    } else if (n == 2) {
      if (price < t2 / 2) Add(total, price * f);
      else Set(total, t2 * f);
    } else if (t3 == 0) {
      Add(total, std::min(price, t2 / 2) * f);
    }
    // From the third item on, a three-film offer prices the item below.
  }

  if (t3 != 0) {
    if (n <= 2) {
      if (a == 0 && t2 == 0) Add(total, price * f);
    } else if (n == 3) {
      if (price < t3 / 3) Add(total, price * f);
      else Set(total, t3 * f);
    } else {
      Add(total, std::min(price, t3 / 3) * f);
    }
  }
}

}  // namespace

std::int32_t BandPrice(const ConfigBlock& config, std::int32_t band) {
  return band >= 1 && band <= ConfigBlock::kBands ? config.bandPrices[band - 1] : 0;
}

float ItemCharge(const Shop& shop, float total, const FilmRecord& film, int n, int days, bool dayReturn) {
  Charge(total, shop.config, shop.offers, film, n, days, dayReturn);
  return total;
}

}  // namespace ct
