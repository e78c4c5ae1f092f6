#pragma once
// The rows of a film in the film lists of the list window.

#include <string>

#include "records/FilmRecord.h"

namespace ct {

class ListRows;

enum class FilmRowKind {
  Standard,  // number / title / supplier / certificate, format, category, cost
  OnHire,    // number / title / supplier / hire date, member
  Rented,    // the standard row, with the hire date and member when still out
};

void AddFilmRow(ListRows& rows, const FilmRecord& film, FilmRowKind kind);

}  // namespace ct
