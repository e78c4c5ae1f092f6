#pragma once
// The shop's activity counted afresh: films out and overdue, members with an
// open transaction, and the takings of the last two weeks.

namespace ct {

struct Shop;
class Ui;
struct ConfigBlock;
struct ActivityFigures;

// Reads through film.dat and member.dat (leaving their last records current).
// False when a file cannot be opened; the figures counted so far stand.
bool ActivityCounts(Shop& shop, Ui& ui);

// Adds the takings of the seven days to yesterday and of the seven before.
void CountWeekTakings(const ConfigBlock& config, ActivityFigures& figures);

}  // namespace ct
