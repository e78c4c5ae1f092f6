#include "data/OperationsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/FileWrites.h"
#include "platform/Ui.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

void ShowFailure(Ui& ui, LogFailureMessage failure) {
  if (failure == LogFailureMessage::FatalError)
    ui.Message("Data file: bun4.dat, not present.", "Fatal error", MessageButtons::Ok);
  else
    ui.Message("Data file: bun4.dat.", "Problem", MessageButtons::Ok);
}

}  // namespace

bool AppendLogEntry(Shop& shop, Ui& ui, std::string_view entry, LogFailureMessage failure) {
  const int fd = ::open(shop.File(kLogFile).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    ShowFailure(ui, failure);
    return false;
  }
  // A write the disk refuses is reported like an unopenable log, not passed over.
  const bool written = WriteAll(fd, entry);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ShowFailure(ui, failure);
    return false;
  }
  return true;
}

std::string LogEntryPrefix(Shop& shop) { return LogPrefix(TimeStamp(shop)); }

bool RollOverLogIfLarge(Shop& shop, Ui& ui) {
  const std::string log = shop.File(kLogFile).string();
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    ui.Message("Data file: bun4.dat.", "Problem", MessageButtons::Ok);
    return false;
  }
  struct stat status {};
  const bool sized = ::fstat(fd, &status) == 0;
  ::close(fd);
  if (sized && status.st_size > kLogRollOverSize) {
    // rename replaces the old log in one step.
    std::rename(log.c_str(), shop.File(kOldLogFile).c_str());
  }
  return true;
}

}  // namespace ct
