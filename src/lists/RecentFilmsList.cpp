// The twelve films rented or returned most recently, oldest first: one fixed
// page with OK only.

#include "lists/RecentFilmsList.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "data/FilmReads.h"
#include "data/ListWindow.h"
#include "core/Stamps.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The block keeps 18; the view shows the newest twelve, positions 6 to 17.
constexpr int kFirstShown = ConfigBlock::kRecentItems - 12;

using RecentItems = std::array<std::int32_t, ConfigBlock::kRecentItems>;

void ShowRecentFilms(Shop& shop, Ui& ui, const char* title, const RecentItems& recent) {
  std::vector<std::int32_t> slots;
  for (int position = kFirstShown; position < ConfigBlock::kRecentItems; ++position) {
    if (const std::optional<std::int32_t> slot = FilmSlot(shop, recent[position])) slots.push_back(*slot);
  }
  if (slots.empty()) {
    ui.Message(kNoItemsOnRecord, "Problem");
    return;
  }
  const std::optional<std::vector<FilmRecord>> films = ReadFilms(shop, ui, slots);
  if (!films) return;

  ListPage page;
  page.title = title;
  ListRows rows(page);
  rows.Add("Number", "Title", "Time", "Member");
  for (const FilmRecord& film : *films)
    rows.Add(Format("%d", film.number), TextOf(film.title), StampClock(film.lastHireDate),
             Format("%d", film.lastHiredBy[2]));
  page.full = false;  // a fixed view: OK only, even with all twelve shown
  ui.ShowListPage(page);
}

}  // namespace

void ShowRecentRentals(Shop& shop, Ui& ui) {
  RecentItems recent;
  std::memcpy(recent.data(), shop.config.recentRentals, sizeof recent);
  ShowRecentFilms(shop, ui, "Recent rentals", recent);
}

void ShowRecentReturns(Shop& shop, Ui& ui) {
  RecentItems recent;
  std::memcpy(recent.data(), shop.config.recentReturns, sizeof recent);
  ShowRecentFilms(shop, ui, "Recent returns", recent);
}

}  // namespace ct
