#include "reservations/ReservationCommands.h"

#include "shop/CommandNumbers.h"

namespace ct {

CommandTable ReservationCommands() { return {}; }

}  // namespace ct
