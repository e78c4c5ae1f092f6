/*
 * Makes film records one at a time, drawing a title with its shelf, format, band and cost, and
 * then a rental history to suit its age. The drawn title is kept between calls until its copies
 * are used up, so copies follow one another and share those details. Purchase date, rental count
 * and last hirers are worked out for each copy. The random draws come from one generator in
 * sequence, so adding or moving a draw changes the films after it.
 */
#include "demo/DemoFilms.h"

#include <algorithm>

#include "core/FixedText.h"
#include "records/ConfigReset.h"
#include "demo/DemoDates.h"
#include "demo/DemoNames.h"
#include "demo/WeightedTable.h"

namespace ct::demo {
namespace {

struct ShelfShare {
  Shelf shelf;
  int weight;
};
constexpr ShelfShare kShelfShares[] = {
    {Shelf::Adult, 3}, {Shelf::Comedy, 19}, {Shelf::Drama, 20}, {Shelf::Education, 3}, {Shelf::Horror, 11},
    {Shelf::Music, 5}, {Shelf::SciFi, 11},  {Shelf::Sport, 5},  {Shelf::Thriller, 18},
};

// One choice in a shelf's row with its share of that row. Rows need not add up to the same total,
// and entries of weight 0 only fill a row up to three.
struct Certificate {
  const char* text;
  int weight;
};
// By shelf, in the order of Shelf.
constexpr Certificate kCertificates[kShelves][3] = {
    {{"18", 1}, {"18", 0}, {"18", 0}},    {{"PG", 4}, {"12", 3}, {"15", 3}}, {{"PG", 3}, {"12", 3}, {"15", 4}},
    {{"E", 6}, {"U", 4}, {"U", 0}},       {{"15", 4}, {"18", 6}, {"18", 0}}, {{"E", 4}, {"U", 3}, {"PG", 3}},
    {{"PG", 25}, {"12", 35}, {"15", 40}}, {{"E", 7}, {"U", 3}, {"U", 0}},    {{"15", 55}, {"18", 45}, {"18", 0}},
};

// Three-letter codes of the wholesalers the shop buys from.
const char* const kSuppliers[] = {"AVD", "BRV", "CVL", "FTH", "GRN", "MSD", "PLT", "RVC", "SWD", "TVL"};

// Rental copies of a new release cost a great deal; sell-through and older
// tapes little.
constexpr float kRentalCopyCosts[] = {54.99f, 59.99f, 64.99f, 69.99f, 79.99f};
constexpr float kRetailCosts[] = {8.99f, 9.99f, 10.99f, 12.99f, 13.99f, 15.99f};
constexpr float kDiscCosts[] = {14.99f, 15.99f, 17.99f, 19.99f};

constexpr int kNewRelease = 90;  // days in the shop
constexpr int kRecent = 365;

// Draws a ticket below the row's total and takes the weights off one by one. With weights 4 and 6,
// ticket 7 misses the first, becomes 3 and falls in the second.
std::string CertificateFor(Shelf shelf, DemoRandom& random) {
  const Certificate* options = kCertificates[static_cast<int>(shelf)];
  int ticket = random.Below(options[0].weight + options[1].weight + options[2].weight);
  for (int i = 0; i < 3; ++i) {
    if (ticket < options[i].weight) return options[i].text;
    ticket -= options[i].weight;
  }
  return options[0].text;
}

// Bands: 1 and 5 standard tape and disc, 2 and 6 new tape and disc, 3 older
// titles, 4 the bargain shelf (and the special interest tapes), 7 older discs,
// 8 the adult shelf.
std::int32_t BandFor(Shelf shelf, int boughtDaysAgo, bool disc, DemoRandom& random) {
  // The shelf is tested before the age, so a new sport or music title gets a special interest band
  // and not the new release one.
  if (shelf == Shelf::Adult) return 8;
  if (shelf == Shelf::Education || shelf == Shelf::Sport || shelf == Shelf::Music) return random.Percent(70) ? 4 : 3;
  if (boughtDaysAgo < kNewRelease) return disc ? 6 : 2;
  if (boughtDaysAgo < kRecent) return disc ? 5 : 1;
  if (disc) return random.Percent(60) ? 7 : 5;
  const int pick = random.Below(10);
  // Of ten picks, 0 to 4 give band 3, 5 to 7 give band 4, and 8 and 9 give band 1.
  return pick < 5 ? 3 : pick < 8 ? 4 : 1;
}

// Bands count from 1 and the table from 0, so band 0 must not reach this. The table's prices are
// divided by 100: 250 would give 2.50.
float PriceInPounds(std::int32_t band) { return static_cast<float>(kResetBandPrices[band - 1]) / 100.0f; }

}  // namespace

// The place found is also the numeric value of the Shelf, since Next picks the code from the same
// table by that value.
int CategoryIndex(const FilmRecord& film) {
  for (int k = 0; k < kShelves; ++k)
    if (TextOf(film.category) == kResetCategoryCodes[k]) return k;
  return -1;
}

// The generator and the date are copied, but the member layout is held by reference and must
// outlive the maker.
FilmMaker::FilmMaker(DemoRandom random, const ClockReading& today, const SlotLayout& members)
    : random_(random), today_(today), members_(members) {}

void FilmMaker::NewTitle() {
  static const WeightedTable shelves(kShelfShares);
  Title& t = current_;
  t.shelf = shelves.Pick(random_).shelf;
  t.title = FilmTitle(t.shelf, random_);
  const int age = random_.Below(100);
  // About 15 titles in 100 are new releases, 25 are under a year old, and the other 60 have been
  // in the shop for a year or more.
  t.boughtDaysAgo = age < 15   ? random_.Below(kNewRelease)
                    : age < 40 ? random_.Between(kNewRelease, kRecent - 1)
                               : random_.Between(kRecent, 3000);
  const bool newRelease = t.boughtDaysAgo < kNewRelease;
  // Discs are more common among newer titles: 40 in 100 new releases, 25 of those under a year old
  // and 8 of the rest.
  const int discShare = newRelease ? 40 : t.boughtDaysAgo < kRecent ? 25 : 8;
  const bool disc = random_.Percent(discShare);
  t.format = disc ? "DVD" : "VHS";
  t.certificate = CertificateFor(t.shelf, random_);
  t.supplier = random_.Pick(kSuppliers);
  t.actor = t.shelf == Shelf::Education || t.shelf == Shelf::Sport ? "" : PerformerName(random_);
  t.director = PerformerName(random_);
  t.band = BandFor(t.shelf, t.boughtDaysAgo, disc, random_);
  if (disc)
    t.cost = random_.Pick(kDiscCosts);
  else if (newRelease && random_.Percent(60))
    t.cost = random_.Pick(kRentalCopyCosts);
  else
    t.cost = random_.Pick(kRetailCosts);
  // New releases go out most days; the back catalogue now and then.
  t.weeklyRentals = newRelease ? random_.Between(150, 450) : random_.Between(5, 120);
  const bool popular = newRelease && t.shelf != Shelf::Education && random_.Percent(60);
  t.copiesLeft = popular ? random_.Between(2, 3) : random_.Percent(3) ? 2 : 1;
}

FilmRecord FilmMaker::Next(std::int32_t number, int boughtDaysAgo) {
  // A fresh maker starts with no copies left, so the first call draws a title too.
  if (current_.copiesLeft == 0) NewTitle();
  --current_.copiesLeft;
  const Title& t = current_;

  FilmRecord film{};
  film.number = number;
  SetText(film.title, t.title);
  SetText(film.category, kResetCategoryCodes[static_cast<int>(t.shelf)]);
  SetText(film.certificate, t.certificate);
  SetText(film.supplier, t.supplier);
  SetText(film.actor, t.actor);
  SetText(film.director, t.director);
  SetText(film.format, t.format);
  film.chargeBand = t.band;
  // The longer time wins, so a copy that has to be older gets an earlier purchase date than its
  // title was drawn with.
  const int bought = std::max(t.boughtDaysAgo, boughtDaysAgo);
  SetText(film.datePurchased, DateTextBefore(today_, bought));
  film.cost = t.cost;

  // The week under way counts as a whole one. Bought 30 days ago at 200 per hundred weeks: 5
  // weeks, 10 rentals. A slow title bought this week rounds down to 0 and leaves below as never
  // hired.
  const int weeks = bought / 7 + 1;
  film.rentalCount = std::min(weeks * t.weeklyRentals / 100, 900);
  film.totalRevenue = static_cast<float>(film.rentalCount) * PriceInPounds(t.band);
  if (film.rentalCount == 0) {
    film.returnDate[5] = ' ';  // as a new film is stored
    return film;
  }
  // Busy titles went out within the last week, slow ones up to about four months ago, in both
  // cases capped at the days since purchase.
  const int sinceHire = std::min(bought, t.weeklyRentals >= 100 ? random_.Between(1, 6) : random_.Between(1, 120));
  SetText(film.lastHireDate, StampText(OpeningMoment(today_, sinceHire, random_)));
  // Filled from the last place backwards, with no more hirers than rentals: a film rented once has
  // only place 2 set, and the others stay 0.
  for (int i = 2; i >= 0 && 2 - i < film.rentalCount; --i) film.lastHiredBy[i] = members_.RandomLiveNumber(random_);
  SetText(film.returnDate, "               ");  // fifteen spaces, as a return leaves it
  return film;
}

}  // namespace ct::demo
