#pragma once
// Films brought in from a spreadsheet or another program's CSV file, and
// written out the same way: the columns are the NEW FILM form's fields,
// headed by the form's labels.

#include "data/RecordCsv.h"
#include "records/FilmRecord.h"

namespace ct {

struct Shop;
class Ui;

// Each row checked as the form checks a new film, with a category of the
// shop's nine, a British certificate (or none), a purchase date that is a
// date and a last hire that is a time and date (or none).
const RecordCsvKind<FilmRecord>& FilmCsv();

// Utilities, "Import films (CSV)".
void ImportFilmsCsv(Shop& shop, Ui& ui);
// Reports, "Export films (CSV)".
void ExportFilmsCsv(Shop& shop, Ui& ui);

}  // namespace ct
