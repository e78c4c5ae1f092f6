/*
 * Pairs the command numbers of the rental and its settings with the functions that carry them out,
 * in one constant table handed over by RentalCommands.
 */
#include "rental/RentalCommands.h"

#include "rental/Rental.h"
#include "rental/AgeCheck.h"
#include "rental/ChargeBands.h"
#include "rental/OfferPrices.h"
#include "rental/Receipt.h"
#include "rental/RentalPeriod.h"
#include "rental/ReturnDeadline.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// A table row's function gets only the shop and the Ui, so this supplies RunRental's third
// argument: an ordinary hire, not a day return.
void Rent(Shop& shop, Ui& ui) { RunRental(shop, ui, false); }

constexpr CommandRow kCommands[] = {
    {command::kPresetCategories, EditCategoryCodes},
    {command::kTwoFilmOffer, SetTwoFilmOffer},
    {command::kChargeBands, EditChargeBands},
    {command::kAllFilmsOffer, SetAllFilmsOffer},
    {command::kReturnTime, SetReturnDeadline},
    {command::kDefaultRentalPeriod, SetDefaultRentalPeriod},
    {command::kThreeFilmOffer, SetThreeFilmOffer},
    {command::kRent, Rent},
    {command::kAgeCheck, ToggleAgeCheck},
    {command::kReceipts, ChooseReceipts},
};

}  // namespace

CommandTable RentalCommands() { return kCommands; }

}  // namespace ct
