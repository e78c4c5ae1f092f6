#include "shell/StartUpCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>
#include <vector>

#include "core/FixedText.h"
#include "core/MonthLengths.h"
#include "data/ConfigFile.h"
#include "records/DayChange.h"
#include "data/OperationsLog.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "platform/Ui.h"
#include "core/Calendar.h"
#include "reservations/ReservationFile.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/DueDates.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {

void Fatal(Ui& ui, std::string_view text) { ui.Message(text, "Fatal error", MessageButtons::Ok); }

// Records are read in batches: one pass over the file, not one call per record.
// A batch small enough to stay in the cache and to be reused from the heap: a
// batch of megabytes is fresh memory at every start, and faulting its pages in
// cost more than reading the file.
constexpr std::size_t kBatchBytes = 128 * 1024;
constexpr std::uintmax_t kMapAtMostBytes = 16 * 1024 * 1024;

// The two sort-key characters of a record lying at `at` (none for stock).
template <class Record>
SortKey KeyAt(const unsigned char* at) {
  if constexpr (RecordKind<Record>::kHasKeys) {
    static const Record layout{};
    const std::size_t name = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&RecordKind<Record>::Name(layout)) -
                                                      reinterpret_cast<const unsigned char*>(&layout));
    return {static_cast<char>(at[name]), static_cast<char>(at[name + 1])};
  } else {
    return {};
  }
}

template <class Record>
bool LoadRecordFile(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  const std::string name(Kind::kFileName);
  std::ifstream in(shop.File(name), std::ios::binary);
  if (!in) {
    Fatal(ui, Format("Data file: %s, not present.", name.c_str()));
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(shop.File(name), ec);
  if (ec || size == 0) {
    Fatal(ui, Format("Data file: %s, no data.", name.c_str()));
    return false;
  }
  if (size % sizeof(Record) != 0 || size / sizeof(Record) > 0x7FFFFFFF) {
    Fatal(ui, Format("Data file: %s, corrupt.", name.c_str()));
    return false;
  }
  const auto count = static_cast<std::int32_t>(size / sizeof(Record));
  try {
    RecordIndex index;
    SortKeys keys;
    ResetIndex(index, count);
    if constexpr (Kind::kHasKeys) {
      // Sized once: growing the keys record by record cost a call per record.
      keys.reserve(static_cast<std::size_t>(count) + 100);
      keys.resize(static_cast<std::size_t>(count));
    }
    // Only the number and the two key characters of each record are wanted.
    auto add = [&](std::int32_t slot, std::int32_t number, SortKey key) {
      if constexpr (Kind::kHasKeys) {
        // A number below 1 marks a deleted record, whatever the file holds there.
        AddLoadedRecord(index, keys, number < 1 ? -1 : number, slot, key);
      } else {
        AddLoadedRecord(index, number, slot);
      }
    };
    // A small file is read in place through a mapping, with no copy of its
    // bytes; a large one costs more in page faults that way than the copy of a
    // batched read (measured with the benchmark in bench/compare).
    const bool small = size <= kMapAtMostBytes;
    RecordReader mapped(shop.File(name), small ? RecordReader::Access::MappedScan : RecordReader::Access::Positioned);
    if (mapped.Mapped() && mapped.MappedSize() == size) {
      for (std::int32_t slot = 0; slot < count; ++slot) {
        const unsigned char* at = mapped.Mapped() + static_cast<std::size_t>(slot) * sizeof(Record);
        std::int32_t number;
        std::memcpy(&number, at + offsetof(Record, number), sizeof number);
        add(slot, number, KeyAt<Record>(at));
      }
    } else {
      std::vector<Record> batch(std::max<std::size_t>(1, kBatchBytes / sizeof(Record)));
      std::int32_t slot = 0;
      while (slot < count) {
        in.read(reinterpret_cast<char*>(batch.data()), static_cast<std::streamsize>(batch.size() * sizeof(Record)));
        const auto got = static_cast<std::size_t>(in.gcount()) / sizeof(Record);
        if (got == 0) break;
        for (std::size_t i = 0; i < got && slot < count; ++i, ++slot)
          add(slot, batch[i].number, KeyAt<Record>(reinterpret_cast<const unsigned char*>(&batch[i])));
      }
    }
    SortIndex(index);
    file.index = std::move(index);
    file.keys = std::move(keys);
  } catch (const std::bad_alloc&) {
    ui.Message("Out of memory.", "Problem", MessageButtons::Ok);
    return false;
  }
  file.currentSlot = -1;
  return true;
}

bool AskUsageGap(Shop& shop, Ui& ui) {
  const TimeFields& off = shop.config.switchOffTime;
  const std::string text = Format("Warning: Usage gap from %d/%d/%d", off.day, off.month, off.year);
  const std::string caption = Format("If system date %s is correct select OK", DateTextOf(shop.startUpTime).c_str());
  return ui.Message(text, caption, MessageButtons::OkCancel) == Reply::Ok;
}

}  // namespace

bool LoadMemberFile(Shop& shop, Ui& ui) { return LoadRecordFile(shop, ui, shop.members); }
bool LoadFilmFile(Shop& shop, Ui& ui) { return LoadRecordFile(shop, ui, shop.films); }
bool LoadStockFile(Shop& shop, Ui& ui) { return LoadRecordFile(shop, ui, shop.stock); }

bool StartUpCheck(Shop& shop, Ui& ui) {
  if (!LoadFilmFile(shop, ui) || !LoadMemberFile(shop, ui) || !LoadStockFile(shop, ui)) return false;
  if (!LoadConfigBlock(shop, ui)) return false;
  // No typed total equals this, until the first item entry replaces it.
  shop.rental.computedTotalText = "Anon";

  const ClockReading& now = shop.startUpTime;
  if (WrapAndStartFirstRun(shop.config, now) && !CreateReservationFile(shop, ui)) return false;
  if (!RollOverLogIfLarge(shop, ui)) return false;
  ApplyRunDefaults(shop.config);
  if (IsSameRunDay(shop.config, now)) return true;

  const std::optional<int> daysElapsed = DayRollOver(shop.config, now, [&] { return AskUsageGap(shop, ui); });
  if (!daysElapsed) return false;
  if (!RotateReservationDays(shop, ui, *daysElapsed)) return false;
  // The book has moved on: save the day with it, or a crash before the exit
  // save would move it on again at the next start and drop a day's reservations.
  SaveConfigBlock(shop, ui);
  return true;
}


}  // namespace ct
