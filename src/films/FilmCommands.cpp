#include "films/FilmCommands.h"

#include "films/AmendFilm.h"
#include "films/FilmDeletion.h"
#include "films/FilmLabels.h"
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
    {command::kPrintFilmLabels, PrintFilmLabels},
};

}  // namespace

CommandTable FilmCommands() { return kCommands; }

}  // namespace ct
