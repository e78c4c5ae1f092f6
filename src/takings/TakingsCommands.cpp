#include "takings/TakingsCommands.h"

#include "shop/CommandNumbers.h"

namespace ct {

CommandTable TakingsCommands() { return {}; }

}  // namespace ct
