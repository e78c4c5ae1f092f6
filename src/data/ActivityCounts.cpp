/*
 * Recounts the shop's activity by reading the film file and then the member file from slot 0 until
 * a read fails. The counts gather in a local ActivityFigures that replaces shop.activity in one
 * assignment, so repeated calls do not add up. A file that cannot be opened ends the file
 * counting, yet the takings are still added.
 */
#include "data/ActivityCounts.h"

#include <cstdint>

#include "core/FixedText.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/ShopFiles.h"
#include "shop/DueDates.h"
#include "shop/Shop.h"

namespace ct {
namespace {

void Fatal(Ui& ui, const char* text) { ui.Message(text, "Fatal error", MessageButtons::Ok); }

}  // namespace

void CountWeekTakings(const ConfigBlock& config, ActivityFigures& figures) {
  for (int i = 0; i < 7; ++i) {
    figures.currentWeekTakings += config.dailyTakings[i];
    // Entries 0 to 6 are the current week and 7 to 13 the one before.
    figures.lastWeekTakings += config.dailyTakings[i + 7];
  }
}

bool ActivityCounts(Shop& shop, Ui& ui) {
  ActivityFigures figures;
  bool complete = true;
  {
    RecordReader films(shop.File(kFilmFile));
    if (!films.IsOpen()) {
      Fatal(ui, "Data file: film.dat, not present.");
      complete = false;
    }
    FilmRecord& film = shop.films.current;
    // Testing complete first keeps the loop from reading through a reader that did not open.
    for (std::int32_t slot = 0; complete && ReadRecordAt(films, slot, film); ++slot) {
      if (film.number > 0 && film.onHireTo != 0) {
        ++figures.filmsOnLoan;
        if (OverdueDays(shop, TextOf(film.returnDate)) > 0) ++figures.overdueCount;
      }
    }
  }
  if (complete) {
    RecordReader members(shop.File(kMemberFile));
    if (!members.IsOpen()) {
      Fatal(ui, "Data file: member.dat, not present.");
      complete = false;
    }
    MemberRecord& member = shop.members.current;
    for (std::int32_t slot = 0; complete && ReadRecordAt(members, slot, member); ++slot)
      if (member.number > 0 && member.transactionOpen != 0) ++figures.activeMembers;
  }
  CountWeekTakings(shop.config, figures);
  shop.activity = figures;
  return complete;
}

}  // namespace ct
