#pragma once
// The return of films.

#include "shop/CommandRow.h"

namespace ct {

CommandTable ReturnCommands();

}  // namespace ct
