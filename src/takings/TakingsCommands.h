#pragma once
// The takings, status and till commands.

#include "shop/CommandRow.h"

namespace ct {

CommandTable TakingsCommands();

}  // namespace ct
