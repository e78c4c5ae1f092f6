#include "data/ActivityCounts.h"

#include <fstream>

#include "core/FixedText.h"
#include "platform/Ui.h"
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
    figures.lastWeekTakings += config.dailyTakings[i + 7];
  }
}

bool ActivityCounts(Shop& shop, Ui& ui) {
  ActivityFigures figures;
  bool complete = true;
  {
    std::ifstream films(shop.File(kFilmFile), std::ios::binary);
    if (!films) {
      Fatal(ui, "Data file: film.dat, not present.");
      complete = false;
    }
    FilmRecord& film = shop.films.current;
    while (complete && films.read(reinterpret_cast<char*>(&film), sizeof film)) {
      if (film.number > 0 && film.onHireTo != 0) {
        ++figures.filmsOnLoan;
        if (OverdueDays(shop, TextOf(film.returnDate)) > 0) ++figures.overdueCount;
      }
    }
  }
  if (complete) {
    std::ifstream members(shop.File(kMemberFile), std::ios::binary);
    if (!members) {
      Fatal(ui, "Data file: member.dat, not present.");
      complete = false;
    }
    MemberRecord& member = shop.members.current;
    while (complete && members.read(reinterpret_cast<char*>(&member), sizeof member))
      if (member.number > 0 && member.transactionOpen != 0) ++figures.activeMembers;
  }
  CountWeekTakings(shop.config, figures);
  shop.activity = figures;
  return complete;
}

}  // namespace ct
