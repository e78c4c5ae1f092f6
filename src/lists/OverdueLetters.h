#pragma once
// The overdue letters to one member: the standard reminder and the final
// notice, listing the member's overdue films. One page each on the default
// printer.

namespace ct {

struct Shop;
class Ui;

enum class OverdueLetter { Reminder, FinalNotice };

void PrintOverdueLetter(Shop& shop, Ui& ui, OverdueLetter letter);

// The command that prints `letter`.
template <OverdueLetter letter>
void PrintLetter(Shop& shop, Ui& ui) {
  PrintOverdueLetter(shop, ui, letter);
}

}  // namespace ct
