/*
 * Turns a film into one row of four cells, of which only the last depends on the kind of list.
 */
#include "lists/FilmRows.h"

#include "core/FixedText.h"
#include "data/ListWindow.h"
#include "lists/FilmSelection.h"

namespace ct {
namespace {

std::string Text(std::string_view text) { return std::string(text); }

std::string HireCell(const FilmRecord& film) {
  return Format("%s, %d", Text(HireDate(film)).c_str(), film.onHireTo);
}

}  // namespace

void AddFilmRow(ListRows& rows, const FilmRecord& film, FilmRowKind kind) {
  std::string fourth;
  // A Rented row shows date and member only while onHireTo is not 0; a film already returned falls
  // back to the standard details, which is why that column's heading names both.
  if (kind == FilmRowKind::OnHire || (kind == FilmRowKind::Rented && film.onHireTo != 0))
    fourth = HireCell(film);
  else
    fourth = Format("%s, %s, %s, %.2f", Text(TextOf(film.certificate)).c_str(), Text(TextOf(film.format)).c_str(),
                    Text(TextOf(film.category)).c_str(), film.cost);
  rows.Add(Format("%d", film.number), TextOf(film.title), TextOf(film.supplier), fourth);
}

}  // namespace ct
