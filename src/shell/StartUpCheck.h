#pragma once
// The check the shell runs once before the first command: load the three
// record files into their indexes, load the configuration, start a fresh log
// when the old one is large, and on the first start of a day move the day on.

#include "data/ActivityCounts.h"

namespace ct {

struct Shop;
class Ui;

// True when the program may run. A failure has shown its one message, and no
// record, configuration or reservation file has been changed.
bool StartUpCheck(Shop& shop, Ui& ui);

// The start-up summary's count, right after the start-up check: the figures
// of ActivityCounts, without its reads, as the check's pass has just left the
// last records current.
void StartUpActivityCounts(Shop& shop);

}  // namespace ct
