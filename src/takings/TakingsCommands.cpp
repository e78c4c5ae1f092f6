#include "takings/TakingsCommands.h"

#include "shop/CommandNumbers.h"
#include "takings/RentalCounts.h"
#include "takings/TakingsList.h"
#include "takings/Till.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kTakings, TakingsList},
    {command::kTakingsAmendment, AdjustTakings},
    {command::kRentalsByCategory, RentalsByCategory},
    {command::kRentalsByBand, RentalsByBand},
    {command::kTillParameters, SetTillParameters},
    {command::kPurgeTakings, PurgeTakings},
};

}  // namespace

CommandTable TakingsCommands() { return kCommands; }

}  // namespace ct
