#pragma once
// The lists of the list window and in print.

#include "shop/CommandRow.h"

namespace ct {

CommandTable ListCommands();

}  // namespace ct
