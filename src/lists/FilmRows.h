#pragma once
// The rows of a film in the film lists of the list window.

#include <string>

#include "records/FilmRecord.h"

namespace ct {

struct Shop;
class ListRows;

enum class FilmRowKind {
  Standard,  // number / title / supplier / certificate, format, category, cost
  OnHire,    // number / title / supplier / hire date, member
  Rented,    // the standard row, with the hire date and member when still out
};

void AddFilmRow(ListRows& rows, const FilmRecord& film, FilmRowKind kind);

// The same as the row writer of a list: a film's row always fits.
template <FilmRowKind kind>
bool FilmRow(Shop&, const FilmRecord& film, ListRows& rows) {
  AddFilmRow(rows, film, kind);
  return true;
}

}  // namespace ct
