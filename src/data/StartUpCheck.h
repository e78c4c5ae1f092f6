#pragma once
// The check the shell runs once before the first command: load the three
// record files into their indexes, load the configuration, start a fresh log
// when the old one is large, and on the first start of a day move the day on.

#include <cstdint>

namespace ct {

struct Shop;
class Ui;

// Figures for the start-up summary and the status report, recounted each time.
struct ActivityFigures {
  std::int32_t activeMembers = 0;  // live members with an open transaction
  std::int32_t filmsOnLoan = 0;    // live films on hire
  std::int32_t overdueCount = 0;   // of those, the ones overdue
  float currentWeekTakings = 0;    // the last seven days
  float lastWeekTakings = 0;       // the seven before
};

// True when the program may run. A failure has shown its one message, and no
// record, configuration or reservation file has been changed.
bool StartUpCheck(Shop& shop, Ui& ui);

// Loads one record file into its index and keys; false after its message.
bool LoadMemberFile(Shop& shop, Ui& ui);
bool LoadFilmFile(Shop& shop, Ui& ui);
bool LoadStockFile(Shop& shop, Ui& ui);

// Reads through film.dat and member.dat (leaving their last records current).
// False when a file cannot be opened; the figures counted so far stand.
bool ActivityCounts(Shop& shop, Ui& ui);

}  // namespace ct
