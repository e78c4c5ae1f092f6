#pragma once
// The operations log "bun4.dat": the shop's permanent record, only ever
// appended to, opened and closed around each entry so other programs can read it.

#include <string>
#include <string_view>

#include "records/ShopFiles.h"

namespace ct {

struct Shop;
class Ui;

constexpr long kLogRollOverSize = 100000;

// Which message a writer shows when its entry cannot be written.
enum class LogFailureMessage {
  FatalError,  // "Data file: bun4.dat, not present." / "Fatal error"
  Problem,     // "Data file: bun4.dat." / "Problem"
};

// Appends the entry as it stands (it brings its own CR LF). On failure the
// writer's message is shown and the entry is lost; the caller's command goes on.
bool AppendLogEntry(Shop& shop, Ui& ui, std::string_view entry, LogFailureMessage failure);

// "\r\nHH:MM DD/MM/YYYY" from a fresh time stamp: the common start of an entry.
std::string LogEntryPrefix(Shop& shop);

// At start-up: creates the log if missing; when it has grown past 100000
// bytes it becomes the old log and the next entry starts a new one.
bool RollOverLogIfLarge(Shop& shop, Ui& ui);

}  // namespace ct
