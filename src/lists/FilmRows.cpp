/*
 * Builds the single list-window row of a film. The number, title and supplier are the same for
 * each kind, and the kind, together with whether the film is out, decides the fourth cell.
 */
#include "lists/FilmRows.h"

#include "core/FixedText.h"
#include "data/ListWindow.h"
#include "lists/FilmSelection.h"

namespace ct {
namespace {

std::string Text(std::string_view text) { return std::string(text); }

// Gives the date and the hirer's number as one text, for example "03/05/1999, 217".
std::string HireCell(const FilmRecord& film) {
  return Format("%s, %d", Text(HireDate(film)).c_str(), film.onHireTo);
}

}  // namespace

// The Rented kind is settled film by film, so one page can mix hire cells and detail cells.
void AddFilmRow(ListRows& rows, const FilmRecord& film, FilmRowKind kind) {
  ListCell fourth;
  if (kind == FilmRowKind::OnHire || (kind == FilmRowKind::Rented && film.onHireTo != 0))
    fourth = HireCell(film);
  else if (kind == FilmRowKind::Standard)
    fourth = ListCell::Parts({Text(TextOf(film.certificate)), Text(TextOf(film.format)), Text(TextOf(film.category)),
                              Format("%.2f", film.cost)});
  else  // among hire details, which the window does not divide
    fourth = Format("%s, %s, %s, %.2f", Text(TextOf(film.certificate)).c_str(), Text(TextOf(film.format)).c_str(),
                    Text(TextOf(film.category)).c_str(), film.cost);
  // This single Add is the film's whole output.
  rows.Add(Format("%d", film.number), TextOf(film.title), TextOf(film.supplier), fourth);
}

}  // namespace ct
