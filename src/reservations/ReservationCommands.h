#pragma once
// The reservation commands.

#include "shop/CommandRow.h"

namespace ct {

CommandTable ReservationCommands();

}  // namespace ct
