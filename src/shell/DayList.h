#pragma once
// The toolbar's list of reservation days: today and the 27 days after it.

#include <string>
#include <vector>

namespace ct {

struct Shop;
class Ui;

constexpr int kDayListEntries = 28;

// "%s %d/%d/%d" for each day, entry 0 today; filled once, when the window opens.
std::vector<std::string> DayListEntries(const Shop& shop);

// The operator confirmed entry `entry` of the toolbar's day list: the
// reservation entry for the day `entry` days from today.
void ChooseDay(Shop& shop, Ui& ui, int entry);

}  // namespace ct
