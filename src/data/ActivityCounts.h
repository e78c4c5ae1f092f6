#pragma once
// The shop's activity: films out and overdue, members with an open
// transaction, and the takings of the last two weeks. The counts come from the
// facts kept per slot (records/RecordFacts.h), which every change of a record
// keeps up to date, so no count reads the files through.

namespace ct {

struct Shop;
class Ui;
struct ConfigBlock;
struct ActivityFigures;

// The figures as the kept facts give them, with the overdue films decided at
// one reading of the clock.
ActivityFigures KeptActivity(Shop& shop);

// The status's count: the kept figures, and the last record of film.dat and of
// member.dat read into the current film and member, as a read through both
// files leaves them. False when a file cannot be opened; it shows its
// message, and its figures and those of the files after it stay 0.
bool ActivityCounts(Shop& shop, Ui& ui);

// Adds the takings of the seven days to yesterday and of the seven before.
void CountWeekTakings(const ConfigBlock& config, ActivityFigures& figures);

}  // namespace ct
