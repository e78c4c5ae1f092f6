#pragma once
// The film lists: on screen the films from a number, by category, format, actor
// or director, the overdue, active and rented-today films and those rented on
// a day; in print the films by number, active, of a category, not rented since
// a year, overdue with their charge, rented today or on a day; and the top
// films of a ranking.

#include <string_view>

#include "lists/IndexList.h"
#include "lists/IndexListPrint.h"

namespace ct {

namespace film_lists {
extern const IndexList<FilmRecord> kFromNumber;
extern const IndexList<FilmRecord> kByCategory;
extern const IndexList<FilmRecord> kByFormat;
extern const IndexList<FilmRecord> kByActor;
extern const IndexList<FilmRecord> kByDirector;
extern const IndexList<FilmRecord> kOverdue;
extern const IndexList<FilmRecord> kRentedToday;
extern const IndexList<FilmRecord> kActive;
extern const IndexList<FilmRecord> kRentedOnDay;

extern const PrintedList<FilmRecord> kPrintFromNumber;
extern const PrintedList<FilmRecord> kPrintActive;
extern const PrintedList<FilmRecord> kPrintByCategory;
extern const PrintedList<FilmRecord> kPrintNotRentedSince;
extern const PrintedList<FilmRecord> kPrintOverdue;
extern const PrintedList<FilmRecord> kPrintRentedToday;
extern const PrintedList<FilmRecord> kPrintRentedOnDay;
}  // namespace film_lists

// f2.dat as the top-films ranking has just written it, for the category code
// it was made for ("" for every category).
void ShowTopFilmsList(Shop& shop, Ui& ui, std::string_view category);

}  // namespace ct
