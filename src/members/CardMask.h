#pragma once
// Credit card details as the operations log shows them: the log is printed and
// read by other programs, so it never holds a card in the clear.

#include <string>
#include <string_view>

namespace ct {

// Every character but the last four becomes "*", so a changed card still shows.
std::string MaskedCard(std::string_view card);

}  // namespace ct
