#pragma once
// The film commands.

#include "shop/CommandRow.h"

namespace ct {

CommandTable FilmCommands();

}  // namespace ct
