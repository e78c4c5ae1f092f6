#pragma once
// The takings history: the list from a chosen day, the correction of today's
// figure and the purge of the history.

namespace ct {

struct Shop;
class Ui;

// Command 1006 (and F11): asks for the start date and lists the days from it.
void TakingsList(Shop& shop, Ui& ui);
// Command 1058: today's takings replaced by the figure typed, and logged.
void AdjustTakings(Shop& shop, Ui& ui);
// Command 1094: every day of the history back to 0, once confirmed.
void PurgeTakings(Shop& shop, Ui& ui);

}  // namespace ct
