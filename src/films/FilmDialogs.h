#pragma once
// FILM (dialog 801), the current film in full, and FIND FILM (dialog 805),
// which steps through the matches of a title search with the same fields.
// Every film lookup shows these.

#include "records/FilmRecord.h"
#include "records/RecordFile.h"
#include "platform/DialogModel.h"

namespace ct {

inline constexpr int kFilmDialog = 801;
inline constexpr int kFindFilmDialog = 805;
inline constexpr int kFindFilmNext = 2401;

DialogModel FilmDialog(const FilmRecord& film);

// Fills FIND FILM's controls with the film, adding them on first use.
void ShowFoundFilm(DialogModel& find, const FilmRecord& film);

// FIND FILM showing `found`, its "Next" not yet stepping.
DialogModel FindFilmDialog(const FilmRecord& found);

// The dialogs the film file's lookups show, for the whole run.
LookupDialogs<FilmRecord>& FilmLookupDialogs();

}  // namespace ct
