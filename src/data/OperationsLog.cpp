#include "data/OperationsLog.h"

#include <cstdint>

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "platform/Ui.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

std::string_view FailureText(LogFailureMessage failure) {
  return failure == LogFailureMessage::FatalError ? "Data file: bun4.dat, not present." : "Data file: bun4.dat.";
}

std::string_view FailureCaption(LogFailureMessage failure) {
  return failure == LogFailureMessage::FatalError ? "Fatal error" : "Problem";
}

void ShowFailure(Shop& shop, Ui& ui, LogFailureMessage failure, const Status& cause) {
  RecordFailure(shop, cause);
  ui.Message(FailureText(failure), FailureCaption(failure), MessageButtons::Ok);
}

}  // namespace

bool AppendLogEntry(Shop& shop, Ui& ui, std::string_view entry, LogFailureMessage failure) {
  if (const Status opened = OpenFile(shop.File(kLogFile), OpenMode::AppendOrCreate).status; !opened) {
    ShowFailure(shop, ui, failure, opened);
    return false;
  }
  // A write the disk refuses is reported like an unopenable log, not passed over.
  ChangeUnit unit(shop, ui);
  unit.Append(kLogFile, entry, FailureText(failure), FailureCaption(failure));
  return unit.Commit();
}

std::string LogEntryPrefix(Shop& shop) { return LogPrefix(TimeStamp(shop)); }

bool RollOverLogIfLarge(Shop& shop, Ui& ui) {
  const OpenedFile opened = OpenFile(shop.File(kLogFile), OpenMode::WriteOrCreate);
  if (!opened.status) {
    ShowFailure(shop, ui, LogFailureMessage::Problem, opened.status);
    return false;
  }
  std::int64_t size = 0;
  if (!SizeOf(opened.file, size) || size <= kLogRollOverSize) return true;
  // rename replaces the old log in one step. When it fails the log goes on
  // growing where it is, and the next start tries again.
  // No record may be replayed into the new log: the journal is emptied first.
  Status moved = shop.journal.Checkpoint();
  if (moved) moved = RenameFile(shop.File(kLogFile), shop.File(kOldLogFile));
  if (moved) moved = SyncDirectory(shop.dataDir);
  if (!moved) ShowFailure(shop, ui, LogFailureMessage::Problem, moved);
  return true;
}

}  // namespace ct
