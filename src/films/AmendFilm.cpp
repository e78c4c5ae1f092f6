#include "films/AmendFilm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "films/FilmChecks.h"
#include "films/FilmForm.h"
#include "films/FilmLookup.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

namespace {

std::optional<std::string_view> AmendmentProblem(const FilmRecord& film, std::int32_t number) {
  if (film.number != number) return "Number cannot be changed";
  return FilmDetailsProblem(film);
}

}  // namespace

void AmendFilm(Shop& shop, Ui& ui) {
  const std::int32_t number = LookUpFilm(shop, ui);
  if (number == 0) return;
  if (RunFilmForm(shop, ui, FilmFormMode::Amend) == FilmFormChoice::Cancel) return;
  RecordFile<FilmRecord>& films = shop.films;
  if (const auto problem = AmendmentProblem(films.current, number)) {
    ui.Message(*problem, "Problem");
    return;
  }
  if (!WriteFilm(shop, ui)) return;
  // The key follows the title only once the file holds it, so a failed write
  // leaves the key matching the record on disk.
  const auto slot = static_cast<std::size_t>(films.currentSlot);
  if (slot < films.keys.size()) films.keys[slot] = SortKeyOf(films.current.title);
  shop.pane.AppendLine(Format("Film %d %s amended", number, std::string(TextOf(films.current.title)).c_str()));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
