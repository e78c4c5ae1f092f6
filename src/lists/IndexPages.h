#pragma once
// A printed list through the index of a record file, one line a record: each
// page resumes after the number of the last record examined.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lists/PrintedLines.h"
#include "platform/Ui.h"
#include "print/PrintJob.h"
#include "records/RecordFile.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
class IndexPages {
 public:
  using Line = std::function<std::optional<std::string>(Record&)>;  // none: not selected
  // `columns`: the column headings over the lines of every page, if any.
  IndexPages(Shop& shop, Ui& ui, RecordFile<Record>& file, std::string_view heading, std::int32_t start, Line line,
             std::string columns = {})
      : shop_(shop),
        ui_(ui),
        file_(file),
        heading_(heading),
        resume_(start - 1),
        line_(std::move(line)),
        columns_(std::move(columns)) {}

  void operator()(PrintPage& page) {
    using Kind = RecordKind<Record>;
    page.DrawHeader(heading_, shop_.startUpTime);
    RecordReader reader(shop_.File(Kind::kFileName));
    if (!reader.IsOpen()) {
      ui_.Message(Kind::kNotPresent, "Fatal error");
      return;
    }
    auto next = PairAfter(file_.index.pairs, resume_);
    DrawLines(page, [&]() -> std::optional<std::string> {
      for (; next != file_.index.pairs.end(); ++next) {
        const IndexPair pair = *next;
        resume_ = pair.number;
        // A record that cannot be read cannot be printed either; the list goes on.
        if (!IsLiveNumber(pair.number) || !ReadRecordAt(reader, pair.slot, file_.current)) continue;
        file_.currentSlot = pair.slot;
        if (std::optional<std::string> line = line_(file_.current)) {
          ++next;
          return line;
        }
      }
      return std::nullopt;
    }, columns_);
  }

 private:
  Shop& shop_;
  Ui& ui_;
  RecordFile<Record>& file_;
  std::string_view heading_;
  std::int32_t resume_;  // the number of the last record examined
  Line line_;
  std::string columns_;
};

}  // namespace ct
