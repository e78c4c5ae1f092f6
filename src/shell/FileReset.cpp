#include "shell/FileReset.h"

#include <optional>
#include <string>
#include <string_view>

#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/RecordFileCleaning.h"
#include "platform/Ui.h"
#include "records/ConfigReset.h"
#include "records/ShopFiles.h"
#include "reservations/ReservationFile.h"
#include "shell/StartUpCheck.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::string_view kWarningCaption = "!!!! IMPORTANT - FOR EMERGENCY USE ONLY !!!!";

bool Confirmed(Ui& ui, std::string_view text) {
  return ui.Message(text, kWarningCaption, MessageButtons::OkCancel, MessageIcon::Warning) == Reply::Ok;
}

// One deleted line: the start-up check refuses an empty stock file.
std::string NewStockFile() {
  StockRecord deleted{};
  deleted.number = -1;
  return std::string(reinterpret_cast<const char*>(&deleted), sizeof deleted);
}

template <class Record>
void Release(RecordFile<Record>& file) {
  file.index = RecordIndex{};
  file.keys = SortKeys{};
  file.currentSlot = -1;
}

// The files as the cleaning leaves them, all in the unit; none when a file
// could not be cleaned (after its message).
bool CollectCleanedFiles(Shop& shop, Ui& ui, ChangeUnit& unit) {
  const std::optional<std::string> films = CleanedFilmFile(shop, ui);
  if (!films) return false;
  unit.Replace(kFilmFile, *films, "Data file: film.dat, not present.", "Fatal error");
  const std::optional<std::string> members = CleanedMemberFile(shop, ui);
  if (!members) return false;
  unit.Replace(kMemberFile, *members, "Data file: member.dat, not present.", "Fatal error");
  return true;
}

}  // namespace

void FileReset(Shop& shop, Ui& ui) {
  if (!Confirmed(ui, "ALL TRANSACTION DATA WILL BE LOST") || !Confirmed(ui, "ARE YOU SURE?")) return;

  // Every file of the reset reaches the disk together, or none does.
  ChangeUnit unit(shop, ui);
  TimeStamp(shop);
  ApplyFileResetValues(shop.config, shop.lastReading);
  if (!SaveConfigBlock(shop, ui, ConfigSaver::FileReset) || !CreateReservationFile(shop, ui)) return;
  unit.Replace(kStockFile, NewStockFile(), "Data file: mans.dat, not present.", "Fatal error");

  // Without an index the program cannot go on safely; the next start builds
  // the indexes again from the files. What was reset before the broken file
  // stays reset.
  Release(shop.films);
  Release(shop.members);
  if (!CollectCleanedFiles(shop, ui, unit)) {
    unit.Commit();
    shop.endRequested = true;
    return;
  }
  if (!unit.Commit()) {
    shop.endRequested = true;
    return;
  }
  // The indexes, keys and stock lines as a start-up on the new files builds them.
  if (!LoadStockFile(shop, ui) || !LoadFilmFile(shop, ui) || !LoadMemberFile(shop, ui)) {
    shop.endRequested = true;
    return;
  }
  // The status figures count what is on hire: nothing now.
  ActivityCounts(shop, ui);
  ui.Message("Complete.", "File rebuild", MessageButtons::Ok);
}

}  // namespace ct
