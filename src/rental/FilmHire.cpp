/*
 * Applies one item of a completed rental to its film record and the config block, in memory only:
 * HireFilms calls it for each film and then writes that film, while the config block is saved once
 * after them all.
 */
#include "rental/FilmHire.h"

#include <cstring>

#include "records/RecentItems.h"
#include "rental/Charges.h"

namespace ct {
namespace {

constexpr int kDayReturnBand = 9;

bool IsPricedBand(std::int32_t band) { return band >= 1 && band <= ConfigBlock::kBands; }

void Count(std::int32_t (&today)[10], std::int32_t (&month)[10], int entry) {
  ++today[entry];
  ++month[entry];
}

}  // namespace

void RecordFilmHire(FilmRecord& film, ConfigBlock& config, const MemberRecord& member, int place, bool dayReturn) {
  ++film.rentalCount;
  // The band price, whatever the item was charged.
  film.totalRevenue += static_cast<float>(BandPrice(config, film.chargeBand)) / 100.0f;
  std::memcpy(film.lastHireDate, member.onHireOut[place], sizeof film.lastHireDate);
  film.onHireTo = member.number;
  std::memcpy(film.returnDate, member.onHireDue[place], sizeof film.returnDate);
  PushNewest(film.lastHiredBy, member.number);
  PushNewest(config.recentRentals, film.number);

  ++config.rentalsToday;
  // Entry 0 takes every hire; entries 1 to 9 divide the same hires by band.
  Count(config.bandRentalsToday, config.bandRentalsMonth, 0);
  // A band 3 film counts under 3, but under 9 on a day return.
  const int band = IsPricedBand(film.chargeBand) && !dayReturn ? film.chargeBand : kDayReturnBand;
  Count(config.bandRentalsToday, config.bandRentalsMonth, band);
  for (int k = 0; k < ConfigBlock::kCategories; ++k)
    if (std::memcmp(config.categoryCodes[k], film.category, 3) == 0)
      Count(config.categoryRentalsToday, config.categoryRentalsMonth, k);
}

}  // namespace ct
