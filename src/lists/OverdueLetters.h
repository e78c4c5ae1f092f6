#pragma once
// The overdue letters to one member: the standard reminder (command 1068,
// also Ctrl+C) and the final notice (command 1075), listing the member's
// overdue films. One page each on the default printer.

namespace ct {

struct Shop;
class Ui;

enum class OverdueLetter { Reminder, FinalNotice };

void PrintOverdueLetter(Shop& shop, Ui& ui, OverdueLetter letter);

}  // namespace ct
