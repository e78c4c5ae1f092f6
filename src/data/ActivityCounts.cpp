/*
 * Fills the activity figures from tallies held in memory and the takings in the configuration.
 * KeptActivity only returns them, while ActivityCounts also loads the last film and member records
 * and stores the figures in the shop, even when a file could not be opened.
 */
#include "data/ActivityCounts.h"

#include <cstdint>

#include "core/Calendar.h"
#include "core/FileIo.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The file's last whole record into `record`; false (with the message) when
// the file cannot be opened.
template <class Record>
bool ReadLastRecord(Shop& shop, Ui& ui, Record& record) {
  using Kind = RecordKind<Record>;
  const OpenedFile opened = OpenFile(shop.File(Kind::kFileName), OpenMode::Read);
  if (!opened.status) {
    ui.Message(Kind::kNotPresent, "Fatal error", MessageButtons::Ok);
    return false;
  }
  std::int64_t size = 0;
  // The division drops an incomplete record at the end: 250 bytes of 100-byte records give 2, and
  // index 1 is read.
  const std::int64_t records = SizeOf(opened.file, size) ? size / static_cast<std::int64_t>(sizeof(Record)) : 0;
  // Read aside first, so an empty file or a failed read leaves the caller's record untouched; the
  // result is still true.
  Record read;
  if (records > 0 && ReadExactlyAt(opened.file, RecordOffset<Record>(static_cast<std::int32_t>(records - 1)), &read,
                                   sizeof read))
    record = read;
  return true;
}

void CountFilms(Shop& shop, ActivityFigures& figures) {
  const DueTally& out = shop.films.facts.out;
  figures.filmsOnLoan = out.Total();
  if (figures.filmsOnLoan == 0) return;
  // Comes before the count, which judges every due date against shop.lastReading.
  TimeStamp(shop);
  const std::string_view deadline = TextOf(shop.config.returnDeadline);
  figures.overdueCount =
      out.CountWhere([&](DueDate due) { return OverdueDaysAt(shop.lastReading, deadline, due) > 0; });
}

}  // namespace

void CountWeekTakings(const ConfigBlock& config, ActivityFigures& figures) {
  for (int i = 0; i < 7; ++i) {
    // Adds to what is there, so figures must start at zero. Entries 0 to 6 go to the current week,
    // 7 to 13 to the last.
    figures.currentWeekTakings += config.dailyTakings[i];
    figures.lastWeekTakings += config.dailyTakings[i + 7];
  }
}

ActivityFigures KeptActivity(Shop& shop) {
  ActivityFigures figures;
  CountFilms(shop, figures);
  figures.activeMembers = shop.members.facts.openCount;
  CountWeekTakings(shop.config, figures);
  return figures;
}

bool ActivityCounts(Shop& shop, Ui& ui) {
  ActivityFigures figures;
  bool complete = ReadLastRecord(shop, ui, shop.films.current);
  if (complete) CountFilms(shop, figures);
  // After a failed film file the member file is not tried, so only one message appears.
  complete = complete && ReadLastRecord(shop, ui, shop.members.current);
  if (complete) figures.activeMembers = shop.members.facts.openCount;
  CountWeekTakings(shop.config, figures);
  shop.activity = figures;
  return complete;
}

}  // namespace ct
