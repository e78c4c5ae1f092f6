/*
 * Ties the takings, status and till command numbers to the functions that carry them out, and
 * hands the rows over as one table.
 */
#include "takings/TakingsCommands.h"

#include "shop/CommandNumbers.h"
#include "takings/AveragesGraph.h"
#include "takings/RentalCounts.h"
#include "takings/Status.h"
#include "takings/TakingsExport.h"
#include "takings/TakingsList.h"
#include "takings/Till.h"
#include "takings/TopFilms.h"

namespace ct {
namespace {

// Kept at namespace scope so that the rows outlast the call that returns them; a new command of
// this group needs its row here.
constexpr CommandRow kCommands[] = {
    {command::kTakings, TakingsList},
    {command::kTopFilms, TopFilmsByCategory},
    {command::kTakingsAmendment, AdjustTakings},
    {command::kStatus, ShowStatus},
    {command::kRentalsByCategory, RentalsByCategory},
    {command::kRentalsByBand, RentalsByBand},
    {command::kTillParameters, SetTillParameters},
    {command::kAveragesGraph, ShowAveragesGraph},
    {command::kPurgeTakings, PurgeTakings},
    {command::kExportTakings, ExportTakings},
};

}  // namespace

CommandTable TakingsCommands() { return kCommands; }

}  // namespace ct
