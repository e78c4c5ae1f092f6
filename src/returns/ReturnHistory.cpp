/*
 * Applies a film's return to the film, member and shop records in memory only; writing them to
 * their files is left to the callers.
 */
#include "returns/ReturnHistory.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/FixedText.h"
#include "records/RecentItems.h"

namespace ct {

void FreeFilm(FilmRecord& film) {
  film.onHireTo = 0;
  SetText(film.returnDate, "               ");  // fifteen spaces
}

// Film 0 would match a free place, so callers ask with a real film number.
bool HoldsFilm(const MemberRecord& member, std::int32_t film) {
  return std::find(std::begin(member.onHireFilms), std::end(member.onHireFilms), film) != std::end(member.onHireFilms);
}

bool HoldsAnyFilm(const MemberRecord& member) {
  return std::any_of(std::begin(member.onHireFilms), std::end(member.onHireFilms),
                     [](std::int32_t film) { return film != 0; });
}

void NoteMemberReturn(MemberRecord& member, std::int32_t film, std::string_view stamp) {
  const auto place = std::find(std::begin(member.onHireFilms), std::end(member.onHireFilms), film);
  // Only the clearing depends on the search: the stamp and the newest item are set even for a film
  // not held.
  if (place != std::end(member.onHireFilms)) *place = 0;
  SetText(member.lastReturned, stamp);
  PushNewest(member.lastItems, film);
}

void NoteShopReturn(ConfigBlock& config, std::int32_t film) {
  PushNewest(config.recentReturns, film);
  ++config.returnsToday;
}

}  // namespace ct
