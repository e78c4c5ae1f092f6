#pragma once
// The rental and the settings its charges and due times come from.

#include "shop/CommandRow.h"

namespace ct {

CommandTable RentalCommands();

}  // namespace ct
