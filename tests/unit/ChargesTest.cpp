// The charge of each rented item, item by item through a transaction, with the
// band prices of a file reset: band 1 150, band 2 200, band 4 100, band 9 99.

#include <gtest/gtest.h>

#include <vector>

#include "records/ConfigReset.h"
#include "rental/Charges.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Items build on one another: totalPence is the running total, so an item's own charge is its
// total less the one before.
struct Item {
  int band;
  int days;
  int totalPence;  // the transaction total after this item
};

struct ChargeCase {
  const char* name;
  // In pence: the price for two films, for three films, and for any film per day. Zero means that
  // offer is not running.
  SpecialOffers offers;
  // Zero multiplies the price by the days; any other value charges one price however long the
  // rental.
  std::int32_t noDayMultiply;
  // Takes precedence over offers and days: 99 is added per item, even for 14 days.
  bool dayReturn;
  std::vector<Item> items;
};

// The 301 case pins the rounding: 301 / 2 is 150 in integers, so a second film at 150 is not below
// the share and the total becomes 301. With 150.5 it would be below, giving 350. Over two days the
// offer doubles as well: 300 becomes 600, and a later film adds 150 twice, reaching 900.
const ChargeCase kCases[] = {
    {"no offer: band price times days", {}, 0, false, {{2, 3, 600}, {1, 1, 750}, {4, 14, 2150}}},
    // T2 = 300: the second item sets the total to the offer unless it is below
    // 300 / 2; later items cost at most 150.
    {"two films, second not below the share", {300, 0, 0}, 0, false, {{2, 1, 200}, {1, 1, 300}, {4, 1, 400}, {2, 1, 550}}},
    {"two films, second below the share", {300, 0, 0}, 0, false, {{2, 1, 200}, {4, 1, 300}}},
    {"two films, share by integer division", {301, 0, 0}, 0, false, {{2, 1, 200}, {1, 1, 301}, {2, 1, 451}}},
    {"two films over two days", {300, 0, 0}, 0, false, {{2, 2, 400}, {1, 2, 600}, {2, 2, 900}}},
    // T3 = 500: 500 / 3 is 166.
    {"three films", {0, 500, 0}, 0, false, {{2, 1, 200}, {2, 1, 400}, {2, 1, 500}, {2, 1, 666}, {4, 1, 766}}},
    {"three films, third below the share", {0, 500, 0}, 0, false, {{1, 1, 150}, {1, 1, 300}, {4, 1, 400}}},
    {"two and three films", {300, 500, 0}, 0, false, {{2, 1, 200}, {2, 1, 300}, {2, 1, 500}, {2, 1, 666}}},
    {"all films one price", {0, 0, 100}, 0, false, {{2, 3, 300}, {4, 3, 600}, {1, 1, 700}}},
    {"all films, band below the price", {0, 0, 175}, 0, false, {{4, 1, 100}, {1, 1, 250}}},
    {"all films and two films", {300, 0, 100}, 0, false, {{2, 1, 100}, {2, 1, 300}, {1, 1, 450}}},
    {"all films and two films, second below the share", {300, 0, 100}, 0, false, {{2, 1, 100}, {4, 1, 200}}},
    {"all films and three films", {0, 500, 100}, 0, false, {{2, 1, 100}, {1, 1, 200}, {2, 1, 500}}},
    {"day return: band 9 whatever the days and offers", {300, 500, 100}, 0, true, {{2, 3, 99}, {1, 14, 198}, {4, 1, 297}}},
    {"one price per item", {}, 1, false, {{2, 3, 200}, {1, 14, 350}}},
    {"one price per item with two films", {300, 0, 0}, 1, false, {{2, 3, 200}, {1, 3, 300}, {4, 3, 400}}},
    {"any other setting charges one price too", {}, 7, false, {{2, 3, 200}}},
    {"a band without a price adds nothing", {}, 0, false, {{0, 2, 0}, {10, 2, 0}, {2, 1, 200}}},
};

TEST(ItemCharge, RaisesOrReplacesTheTotalItemByItem) {
  for (const ChargeCase& c : kCases) {
    // A new shop for each case keeps offers and settings from leaking into the next one.
    test::TestShop t;
    for (int b = 0; b < ConfigBlock::kBands; ++b) t.shop.config.bandPrices[b] = kResetBandPrices[b];
    t.shop.config.noDayMultiply = c.noDayMultiply;
    t.shop.offers = c.offers;
    float total = 0;
    int n = 0;
    for (const Item& item : c.items) {
      FilmRecord film = test::MakeFilm(5, "FILM");
      film.chargeBand = item.band;
      // The total so far goes in and the new one comes out, because an offer may replace it
      // instead of adding to it. The item number counts from 1 and decides when the second or
      // third film completes an offer.
      total = ItemCharge(t.shop, total, film, ++n, item.days, c.dayReturn);
      // The total is a float in pounds, so the comparison allows for rounding. A wrong total is
      // carried on, so the first failing item of a case is the one to look at.
      EXPECT_FLOAT_EQ(total, static_cast<float>(item.totalPence) / 100.0f)
          << c.name << ", item " << n;
    }
  }
}

}  // namespace
}  // namespace ct
