#include "films/FilmCommands.h"

#include "films/AmendFilm.h"
#include "films/FilmCsv.h"
#include "films/FilmDeletion.h"
#include "films/FilmLookup.h"
#include "films/NewFilm.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kShowFilm, ShowFilmByNumber},
    {command::kFindFilm, FindFilmByTitle},
    {command::kAmendFilm, AmendFilm},
    {command::kDeleteFilm, DeleteFilm},
    {command::kSellFilm, SellFilm},
    {command::kNewFilm, NewFilm},
    {command::kImportFilmsCsv, ImportFilmsCsv},
    {command::kExportFilmsCsv, ExportFilmsCsv},
};

}  // namespace

CommandTable FilmCommands() { return kCommands; }

}  // namespace ct
