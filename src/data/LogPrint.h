#pragma once
// The operations log on paper: the current log from today's first entry, from
// a day the operator types, or whole, and the old log whole; and the purge of
// both log files.

namespace ct {

struct Shop;
class Ui;

// Command 1060, also on the way out by 1003 and 1004: "bun4.dat" from the
// first occurrence of the start-up date.
void PrintTodaysLog(Shop& shop, Ui& ui);
// Command 1048: asks for the day, then prints from its first occurrence.
void PrintLogFromDay(Shop& shop, Ui& ui);
// Command 1052: "bun4.dat" whole.
void PrintLogFile(Shop& shop, Ui& ui);
// Command 1069: "bun2.dat" whole.
void PrintOldLog(Shop& shop, Ui& ui);
// Command 1070: deletes both log files without asking.
void PurgeLogFiles(Shop& shop, Ui& ui);

}  // namespace ct
