#include "returns/ReturnCommands.h"

#include "returns/Returns.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kReturn, RunReturn},
};

}  // namespace

CommandTable ReturnCommands() { return kCommands; }

}  // namespace ct
