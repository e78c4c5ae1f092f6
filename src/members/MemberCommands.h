#pragma once
// The member commands.

#include "shop/CommandRow.h"

namespace ct {

CommandTable MemberCommands();

}  // namespace ct
