/*
 * Binds the return command, the undo of the last return and the undo option to their handlers in
 * one table.
 */
#include "returns/ReturnCommands.h"

#include "returns/ReturnUndo.h"
#include "returns/Returns.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kReturn, RunReturn},
    {command::kUndoLastReturn, UndoLastReturn},
    {command::kUndoReturnOption, ToggleReturnUndo},
};

}  // namespace

CommandTable ReturnCommands() { return kCommands; }

}  // namespace ct
