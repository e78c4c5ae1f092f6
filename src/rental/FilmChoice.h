#pragma once
// Finding the film an item is to be: by a title search that offers only the
// films in the shop, and another copy of a film that is out.

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/FilmRecord.h"

namespace ct {

struct Shop;
struct RentalTransaction;
class Ui;

// Steps through the films in the shop whose titles begin with the typed text
// ("?" any character), asking Yes / No / Cancel for each. The number taken, or
// nothing (Cancel, no match, or a file failure; the message has been shown).
// Copies already entered in this rental are passed over.
std::optional<std::int32_t> ChooseFilmByTitle(Shop& shop, Ui& ui, const RentalTransaction& rental,
                                              std::string_view typed);

// True for a film entered in the transaction in progress: it is not on hire
// on disk until the rental completes.
bool EnteredInThisRental(const RentalTransaction& rental, std::int32_t number);

// The first film in the shop, not entered in this transaction, whose title begins with the whole of this film's
// title, or nothing. A file failure shows its message and gives nothing with
// failed set.
std::optional<FilmRecord> AvailableCopyOf(Shop& shop, Ui& ui, const RentalTransaction& rental, const FilmRecord& film,
                                          bool& failed);

}  // namespace ct
