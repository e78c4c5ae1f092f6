#include "shop/FailureLog.h"

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "shop/Shop.h"

namespace ct {

std::string FailureLine(const ClockReading& at, const Status& failure) {
  return Format("%04d-%02d-%02d %02d:%02d:%02d ", at.year, at.month, at.day, at.hour, at.minute, at.second) +
         failure.ToString();
}

void RecordFailure(Shop& shop, const Status& failure) {
  if (failure.Ok()) return;
  // Beneath any fault plan: the record of a failure must not meet an injected
  // fault itself, nor move the count the crash tests number their faults by.
  FileSystem& files = TheFileSystem().BeneathFaults();
  const std::string line = FailureLine(shop.clock->Now(), failure) + "\n";
  const std::filesystem::path log = shop.File(kFailureLogFile);
  // Whatever goes wrong from here is passed over: the clerk has had the
  // failure's message already, a second one about this file would only
  // stand in the way, and the cause is most often the same full or broken
  // disk that the line was to tell of.
  std::int64_t size = 0;
  if (files.FileSizeOf(log, size) && size + static_cast<std::int64_t>(line.size()) > kFailureLogCap)
    static_cast<void>(files.Rename(log, shop.File(kOldFailureLogFile)));
  const OpenedFile opened = OpenFile(files, log, OpenMode::AppendOrCreate);
  if (opened.status) static_cast<void>(Append(opened.file, line));
}

}  // namespace ct
