#include "films/FilmChecks.h"

#include <cstring>

#include "core/FixedText.h"

namespace ct {

namespace {

// The sort keys and the name search rely on the first two characters being
// plain printable ones.
bool IsTitleKeyChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= ' ' && code <= 'z';
}

}  // namespace

std::optional<FilmFault> FilmDetailsFault(const FilmRecord& film) {
  const std::string_view title = TextOf(film.title);
  if (title.size() < 2) return FilmFault{"The title must have at least two characters.", FilmDetail::Title};
  if (!IsTitleKeyChar(title[0]) || !IsTitleKeyChar(title[1]))
    return FilmFault{"Invalid characters in title.", FilmDetail::Title};
  if (film.chargeBand < 1 || film.chargeBand > 8) return FilmFault{"Invalid charge band (1-8)", FilmDetail::ChargeBand};
  return std::nullopt;
}

std::optional<std::string_view> FilmDetailsProblem(const FilmRecord& film) {
  if (const auto fault = FilmDetailsFault(film)) return fault->text;
  return std::nullopt;
}

void PrepareNewFilm(FilmRecord& film) {
  film.onHireTo = 0;
  for (std::int32_t& member : film.lastHiredBy) member = 0;
  // Cleared whole, so nothing of the film read last travels into the new record.
  std::memset(film.returnDate, 0, sizeof film.returnDate);
  film.returnDate[5] = ' ';
}

}  // namespace ct
