/*
 * Scans the film file once, keeps the most rented films of the chosen category and writes them,
 * ranked, to the file for the top-films list. RankTopFilms offers each matching record to a
 * TopFilmRanking, sorts what was kept and replaces the file whole before returning the category.
 * TopFilmsByCategory opens the list only when that succeeded.
 */
#include "takings/TopFilms.h"

#include <cstring>
#include <utility>

#include "records/RecordIo.h"
#include "core/AtomicFile.h"
#include "core/FixedText.h"
#include "lists/AlphaEntry.h"
#include "lists/FilmLists.h"
#include "platform/Ui.h"
#include "records/FilmRecord.h"
#include "records/ShopFiles.h"
#include "reservations/SelectionList.h"
#include "shop/Shop.h"

namespace ct {

void TopFilmRanking::Offer(const RankedFilm& film) {
  if (kept_.size() < kKept) {
    kept_.push_back(film);
    return;
  }
  // The strict comparisons below pick the first of equal least films and drop a newcomer that only
  // ties: with a least count of 4, a 4 is dropped and a 5 gets in.
  std::size_t least = 0;
  for (std::size_t i = 1; i < kept_.size(); ++i)
    if (kept_[i].count < kept_[least].count) least = i;
  if (film.count > kept_[least].count) kept_[least] = film;
}

std::vector<RankedFilm> TopFilmRanking::Sorted() const {
  std::vector<RankedFilm> sorted = kept_;
  // At most 100 films, so 4950 comparisons at worst; a different sort could reorder films with
  // equal counts.
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
    for (std::size_t j = i + 1; j < sorted.size(); ++j)
      if (sorted[j].count > sorted[i].count) std::swap(sorted[i], sorted[j]);
  return sorted;
}

std::optional<std::string> RankTopFilms(Shop& shop, Ui& ui) {
  const std::optional<int> choice = SelectionList(shop, ui, SelectionMode::Category, "Top films");
  if (!choice) return std::nullopt;
  std::string category;
  // Choice 0 means every category, so choice 1 is the code at index 0; exactly three bytes are
  // taken, terminator or not.
  if (*choice > 0) category = std::string(shop.config.categoryCodes[*choice - 1], 3);

  RecordReader films(shop.File(kFilmFile));
  if (!films.IsOpen()) {
    ui.Message("Data file: film.dat, not present.", "Fatal error");
    return std::nullopt;
  }
  TopFilmRanking ranking;
  FilmRecord film{};
  for (std::int32_t slot = 0; ReadRecordAt(films, slot, film); ++slot) {
    if (film.number < 1) continue;
    if (!category.empty() && std::memcmp(film.category, category.data(), 3) != 0) continue;
    RankedFilm ranked;
    ranked.count = film.rentalCount;
    ranked.entry.number = film.number;
    SetText(ranked.entry.name, TextOf(film.title));
    SetText(ranked.entry.column3, Format("%d", film.rentalCount));
    // The date part of the hire stamp "HH:MM DD/MM/YYYY".
    const std::string_view hired = TextOf(film.lastHireDate);
    SetText(ranked.entry.column4, hired.size() > 5 ? hired.substr(5) : std::string_view{});
    ranking.Offer(ranked);
  }
  const std::vector<RankedFilm> ranked = ranking.Sorted();
  if (ranked.empty()) return std::nullopt;

  std::string bytes;
  // The entries go out as they lie in memory, so a change to AlphaEntry changes the file format.
  for (const RankedFilm& kept : ranked) bytes.append(reinterpret_cast<const char*>(&kept.entry), sizeof kept.entry);
  if (!ReplaceFileAtomically(shop.File(kFilmAlphaFile), bytes)) {
    ui.Message("Data file: f2.dat.", "Problem");
    return std::nullopt;
  }
  return category;
}

void TopFilmsByCategory(Shop& shop, Ui& ui) {
  // Tests the optional, not the text: an empty category still opens the list.
  if (const std::optional<std::string> category = RankTopFilms(shop, ui)) ShowTopFilmsList(shop, ui, *category);
}

}  // namespace ct
