#include "data/DataCommands.h"

#include "shop/CommandNumbers.h"

namespace ct {

CommandTable DataCommands() { return {}; }

}  // namespace ct
