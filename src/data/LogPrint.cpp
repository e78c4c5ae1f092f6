// The log is read a byte at a time, as it was written: bytes below 31 (line
// feeds, tabs) are dropped and a carriage return ends a printed line. The
// resume position is the count of bytes consumed, so every page goes on
// exactly where the last one stopped.

#include "data/LogPrint.h"
#include "shop/JournalCheckpoint.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "data/OperationsLog.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "print/DocumentNames.h"
#include "records/ShopFiles.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::size_t kDateChars = 10;
// The stamp before a date's end: "HH:MM DD/MM/YYYY".
constexpr std::int64_t kStampChars = 16;
// A line without a carriage return is printed in pieces of this length.
constexpr std::size_t kLongestLine = 255;

// The file read byte by byte through a buffer of its own.
class ByteReader {
 public:
  ByteReader(const std::filesystem::path& file, std::int64_t from)
      : in_(OpenFile(file, OpenMode::Read).file), offset_(from > 0 ? from : 0) {}
  bool IsOpen() const { return in_.IsOpen(); }
  std::optional<unsigned char> Next() {
    if (at_ == filled_) {
      filled_ = 0;
      at_ = 0;
      if (!ReadAt(in_, offset_, buffer_, sizeof buffer_, filled_) || filled_ == 0) return std::nullopt;
      offset_ += static_cast<std::int64_t>(filled_);
    }
    return static_cast<unsigned char>(buffer_[at_++]);
  }

 private:
  FileDescriptor in_;
  std::int64_t offset_;
  char buffer_[8192];
  std::size_t filled_ = 0, at_ = 0;
};

class LogPages {
 public:
  // No search date: the whole file.
  LogPages(Shop& shop, Ui& ui, std::string_view file, std::optional<std::string> searchDate)
      : shop_(shop), ui_(ui), file_(file), searchDate_(std::move(searchDate)) {
    // Only the first ten characters take part; a shorter answer is padded with
    // zero bytes, which no log holds, so it matches nothing.
    if (searchDate_) searchDate_->resize(kDateChars, '\0');
  }

  void operator()(PrintPage& page) {
    const ClockReading& date = shop_.startUpTime;
    page.DrawRow(kHeaderRow, Format("Log file: %02d/%02d/%d      Page: %d", date.day, date.month, date.year,
                                    page.PageNumber()));
    if (page.PageNumber() == 1) {
      resume_ = 0;
      if (!IsReadable()) return;
      if (searchDate_) {
        const std::optional<std::int64_t> found = Search();
        if (!found) {
          ui_.Message("No transactions found", "Problem");
          return;
        }
        resume_ = *found;
      }
    }
    ByteReader reader(shop_.File(file_), resume_);
    if (!reader.IsOpen()) {
      ui_.Message("Unable to open file.", "Problem");
      return;
    }
    int row = kFirstBodyRow;
    std::string line;
    while (const std::optional<unsigned char> byte = reader.Next()) {
      ++resume_;
      if (*byte > 30) line.push_back(static_cast<char>(*byte));
      if (*byte != '\r' && line.size() < kLongestLine) continue;
      page.DrawRow(row++, line);
      line.clear();
      if (!page.RowFits(row)) {
        page.NextPage();
        return;
      }
    }
    // The last text of a file that does not end with a line break.
    if (!line.empty()) page.DrawRow(row++, line);
    page.DrawClosingLine(row);
  }

 private:
  bool IsReadable() {
    if (ByteReader(shop_.File(file_), 0).IsOpen()) return true;
    ui_.Message("Unable to open file.", "Problem");
    return false;
  }

  // The position of the stamp that carries the first occurrence of the date.
  std::optional<std::int64_t> Search() {
    ByteReader reader(shop_.File(file_), 0);
    char last[kDateChars] = {};
    std::int64_t read = 0;
    while (const std::optional<unsigned char> byte = reader.Next()) {
      std::memmove(last, last + 1, kDateChars - 1);
      last[kDateChars - 1] = static_cast<char>(*byte);
      if (++read > 12 && std::memcmp(last, searchDate_->data(), kDateChars) == 0)
        return read > kStampChars ? read - kStampChars : 0;
    }
    return std::nullopt;
  }

  Shop& shop_;
  Ui& ui_;
  std::string_view file_;
  std::optional<std::string> searchDate_;
  std::int64_t resume_ = 0;
};

void PrintLog(Shop& shop, Ui& ui, std::string_view file, std::optional<std::string> searchDate) {
  LogPages pages(shop, ui, file, std::move(searchDate));
  PrintJob(ui, kLogDocument, std::ref(pages));
}

}  // namespace

void PrintTodaysLog(Shop& shop, Ui& ui) {
  const ClockReading& date = shop.startUpTime;
  PrintLog(shop, ui, kLogFile, Format("%02d/%02d/%d", date.day, date.month, date.year));
}

void PrintLogFromDay(Shop& shop, Ui& ui) {
  const std::optional<std::string> day = PromptDialog(ui, "Enter day (DD/MM/YYYY):");
  if (!day) return;
  PrintLog(shop, ui, kLogFile, *day);
}

void PrintLogFile(Shop& shop, Ui& ui) { PrintLog(shop, ui, kLogFile, std::nullopt); }

void PrintOldLog(Shop& shop, Ui& ui) { PrintLog(shop, ui, kOldLogFile, std::nullopt); }

void PurgeLogFiles(Shop& shop, Ui& ui) {
  // No record may be replayed into a log made afresh: the journal is emptied first.
  bool removed = CheckpointJournal(shop);
  for (const char* file : {kOldLogFile, kLogFile})
    if (removed && !RemoveFile(shop.File(file))) removed = false;
  // The names are gone for good only once the directory is on disk: until
  // then a log may still come back, and is not reported as purged.
  if (removed && !SyncDirectory(shop.dataDir)) removed = false;
  if (!removed) {
    ui.Message("Unable to delete file.", "Purge Log files: bun2.dat and bun4.dat");
    return;
  }
  ui.Message("Complete.", "Purge Log files: bun2.dat and bun4.dat");
}

}  // namespace ct
