/*
 * Runs the form, checks and stores the film, reports it and starts again until the operator is
 * done. The steps share shop.films.current: the form fills it, the checks read it and the store
 * follows. Films already stored stay when a later form is cancelled.
 */
#include "films/NewFilm.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "films/FilmChecks.h"
#include "films/FilmForm.h"
#include "platform/Ui.h"
#include "shop/Shop.h"
#include "shop/RecordCountLine.h"

namespace ct {

namespace {

// The search for a duplicate number comes last, so a film with several faults is sent back for its
// title or charge band first.
std::optional<FilmFault> NewFilmProblem(const Shop& shop) {
  const FilmRecord& film = shop.films.current;
  if (film.number <= 0) return FilmFault{"Number outside range.", FilmDetail::Number};
  if (auto problem = FilmDetailsFault(film)) return problem;
  if (FindEntry(shop.films.index, film.number).found) return FilmFault{"Number in use.", FilmDetail::Number};
  return std::nullopt;
}

void ReportNewFilm(Shop& shop) {
  const FilmRecord& film = shop.films.current;
  const RecordIndex& index = shop.films.index;
  shop.pane.AppendLine(Format("New film: %d %s", film.number, std::string(TextOf(film.title)).c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(RecordCountLine("Film", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
}

}  // namespace

void NewFilm(Shop& shop, Ui& ui) {
  FilmFormMode mode = FilmFormMode::New;
  for (;;) {
    FilmFormChoice choice = RunFilmForm(shop, ui, mode);
    if (choice == FilmFormChoice::Cancel) return;
    // A refused form comes back in its amend form, holding what was typed; its
    // OK is then the button that closed it.
    while (const auto problem = NewFilmProblem(shop)) {
      ui.Message(problem->text, "Problem");
      choice = RunFilmForm(shop, ui, FilmFormMode::Amend, problem->detail);
      if (choice == FilmFormChoice::Cancel) return;
    }
    // The form has no controls for the hire state, so it may still be that of the film that was
    // current before.
    PrepareNewFilm(shop.films.current);
    if (!StoreNewRecord(shop, ui, shop.films)) return;
    ReportNewFilm(shop);
    // A film corrected after a refusal arrives here as Ok, so the run ends even if Next was
    // pressed at first.
    switch (choice) {
      case FilmFormChoice::Next: mode = FilmFormMode::New; break;
      case FilmFormChoice::Multiple: mode = FilmFormMode::Multiple; break;
      default: return;
    }
  }
}

}  // namespace ct
