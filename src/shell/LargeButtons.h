#pragma once
// The four large buttons of the counter and the red frame the keys move
// between them: 0 rent (top left), 1 return (top right), 2 new member (bottom
// left), 3 amend member (bottom right).

#include "shell/Keys.h"
#include "shop/CommandNumbers.h"

namespace ct {

constexpr int kLargeButtons = 4;
constexpr int kLargeButtonCommands[kLargeButtons] = {command::kRent, command::kReturn, command::kNewMember,
                                                     command::kAmendMember};
// Their tool tips, with the key that does the same.
constexpr const char* kLargeButtonTips[kLargeButtons] = {"Rent (1)", "Return (2)", "New member (3)",
                                                         "Amend member (4)"};

// Where the frame goes from `selected` on Tab (0, 1, 2, 3, 0 ...), Left or
// Right (within the row) and Up or Down (within the column); other keys leave it.
int MovedFrame(int selected, KeyName key);

}  // namespace ct
