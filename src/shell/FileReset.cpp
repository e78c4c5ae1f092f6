#include "shell/FileReset.h"

#include <string_view>

#include "data/ActivityCounts.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/RecordFileCleaning.h"
#include "platform/Ui.h"
#include "records/ConfigReset.h"
#include "records/ShopFiles.h"
#include "reservations/ReservationFile.h"
#include "shell/RecordFileLoad.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"
#include "shop/JournalCheckpoint.h"

namespace ct {
namespace {

constexpr std::string_view kWarningCaption = "!!!! IMPORTANT - FOR EMERGENCY USE ONLY !!!!";

bool Confirmed(Ui& ui, std::string_view text) {
  return ui.Message(text, kWarningCaption, MessageButtons::OkCancel, MessageIcon::Warning) == Reply::Ok;
}

// One deleted line: the start-up check refuses an empty stock file.
bool CreateStockFile(Shop& shop, Ui& ui) {
  StockRecord deleted{};
  deleted.number = -1;
  const std::string_view bytes(reinterpret_cast<const char*>(&deleted), sizeof deleted);
  ChangeUnit unit(shop, ui);
  unit.Replace(kStockFile, bytes, "Data file: mans.dat, not present.", "Fatal error");
  return unit.Commit();
}

template <class Record>
void Release(RecordFile<Record>& file) {
  file.index = RecordIndex{};
  file.keys = SortKeys{};
  file.facts = {};
  file.currentSlot = -1;
}

}  // namespace

void FileReset(Shop& shop, Ui& ui) {
  if (!Confirmed(ui, "ALL TRANSACTION DATA WILL BE LOST") || !Confirmed(ui, "ARE YOU SURE?")) return;

  TimeStamp(shop);
  // The reset replaces whole files: what the journal holds goes to disk first.
  if (!CheckpointJournal(shop)) {
    ui.Message("Data file: ct.cfg, not present.", "Fatal error", MessageButtons::Ok);
    return;
  }
  // The whole reset is one unit: a failure or a crash anywhere leaves the
  // shop's files as they were, or all of them reset.
  {
    ChangeUnit unit(shop, ui);
    ApplyFileResetValues(shop.config, shop.lastReading);
    if (!SaveConfigBlock(shop, ui, ConfigSaver::FileReset)) return;
    if (!CreateReservationFile(shop, ui)) return;
    if (!CreateStockFile(shop, ui)) return;
    if (!CleanFilmFile(shop, ui) || !CleanMemberFile(shop, ui)) return;
    if (!unit.Commit()) return;
  }
  // The stock lines in memory follow the new file at once, as a start-up would.
  if (!LoadStockFile(shop, ui)) return;

  // Without an index the program cannot go on safely; the next start builds
  // the indexes again from whatever the files then hold.
  Release(shop.films);
  Release(shop.members);
  if (!LoadFilmFile(shop, ui) || !LoadMemberFile(shop, ui)) {
    shop.endRequested = true;
    return;
  }
  // The status figures count what is on hire: nothing now.
  ActivityCounts(shop, ui);
  ui.Message("Complete.", "File rebuild", MessageButtons::Ok);
}

}  // namespace ct
