#pragma once
// The data commands: backup, export, file reset and the log.

#include "shop/CommandRow.h"

namespace ct {

CommandTable DataCommands();

}  // namespace ct
