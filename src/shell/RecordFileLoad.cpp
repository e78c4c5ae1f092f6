#include "shell/RecordFileLoad.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "core/PageAlignedBlock.h"
#include "platform/Ui.h"
#include "records/RecordIndex.h"
#include "records/RecordKinds.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Read into a page-aligned block, at page-aligned offsets. Large enough to
// need few calls, small enough to stay in the cache (256 KiB measured best
// between 128 KiB and 1 MiB).
constexpr std::size_t kChunkBytes = 256 * 1024;
static_assert(kChunkBytes % kPageBytes == 0);

// One for the run: the file reset loads the files again, and a fresh block of
// this size is fresh pages to fault in every time.
unsigned char* Chunk() {
  static const PageAlignedBlock chunk = AllocatePageAligned(kChunkBytes);
  return chunk.get();
}

// Hands the count records of a file of that many to take(firstSlot, bytes, n)
// in runs of whole records, in file order, until they are all handed or a
// read fails or ends short (then failure says which); a record that
// straddles two chunks is put together first and handed on alone. Gives the
// records handed, and copies the last of them into last.
template <class Record, class Take>
std::int32_t ForEachRecordRun(const FileDescriptor& file, std::int32_t count, unsigned char (&last)[sizeof(Record)],
                              Status& failure, Take&& take) {
  unsigned char* const chunk = Chunk();
  unsigned char straddling[sizeof(Record)];
  const unsigned char* lastHanded = nullptr;
  std::size_t carried = 0;
  std::int32_t slot = 0;
  std::int64_t offset = 0;
  const std::int64_t end = static_cast<std::int64_t>(count) * static_cast<std::int64_t>(sizeof(Record));
  while (slot < count) {
    // No more than is left, so the last read is not followed by one that
    // finds the end.
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(kChunkBytes, end - offset));
    std::size_t size = 0;
    if (Status read = ReadAt(file, offset, chunk, wanted, size); !read || size == 0) {
      failure = read ? Status::PosixError(FileOp::Read, file.Path(), EIO) : std::move(read);
      break;
    }
    offset += static_cast<std::int64_t>(size);
    std::size_t at = 0;
    if (carried > 0) {
      const std::size_t part = std::min(sizeof(Record) - carried, size);
      std::memcpy(straddling + carried, chunk, part);
      carried += part;
      at = part;
      if (carried < sizeof(Record)) continue;
      take(slot++, straddling, 1);
      lastHanded = straddling;
      carried = 0;
    }
    const auto whole = static_cast<std::int32_t>(
        std::min<std::size_t>((size - at) / sizeof(Record), static_cast<std::size_t>(count - slot)));
    if (whole > 0) {
      take(slot, chunk + at, whole);
      slot += whole;
      at += static_cast<std::size_t>(whole) * sizeof(Record);
      lastHanded = chunk + at - sizeof(Record);
    }
    if (at < size && slot < count) {
      carried = size - at;
      std::memcpy(straddling, chunk + at, carried);
    }
  }
  if (lastHanded) std::memcpy(last, lastHanded, sizeof last);
  return slot;
}

template <class Field>
Field FieldAt(const unsigned char* record, std::size_t offset) {
  Field value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

template <class Record>
constexpr std::size_t NameOffset() {
  if constexpr (std::is_same_v<Record, MemberRecord>)
    return offsetof(MemberRecord, surname);
  else
    return offsetof(FilmRecord, title);
}

// What the pass gathers beside the index: the first activity count's figures,
// and the last record, which the count leaves current.
template <class Record>
struct ActivityGathering {
  void See(const unsigned char*, std::int32_t) {}
  void Done(Shop&, const unsigned char*) {}
};

template <>
struct ActivityGathering<FilmRecord> {
  std::vector<std::array<char, 16>> dueStamps;
  void See(const unsigned char* at, std::int32_t number) {
    if (number > 0 && FieldAt<std::int32_t>(at, offsetof(FilmRecord, onHireTo)) != 0)
      dueStamps.push_back(FieldAt<std::array<char, 16>>(at, offsetof(FilmRecord, returnDate)));
  }
  void Done(Shop& shop, const unsigned char* last) {
    shop.loadedActivity.dueStamps = std::move(dueStamps);
    std::memcpy(&shop.films.current, last, sizeof(FilmRecord));
  }
};

template <>
struct ActivityGathering<MemberRecord> {
  std::int32_t activeMembers = 0;
  void See(const unsigned char* at, std::int32_t number) {
    if (number > 0 && FieldAt<std::int32_t>(at, offsetof(MemberRecord, transactionOpen)) != 0) ++activeMembers;
  }
  void Done(Shop& shop, const unsigned char* last) {
    shop.loadedActivity.activeMembers = activeMembers;
    std::memcpy(&shop.members.current, last, sizeof(MemberRecord));
  }
};

// Why a file cannot be loaded: the end of its message, and the failure
// behind it when there was one.
struct Refusal {
  const char* problem = nullptr;
  Status cause;
};

// The number of records the opened file holds, or 0 and why it cannot be loaded.
template <class Record>
std::int32_t RecordCount(const OpenedFile& opened, Refusal& refusal) {
  if (!opened.status) {
    refusal = {"not present.", opened.status};
    return 0;
  }
  std::int64_t fileSize = 0;
  if (Status sized = SizeOf(opened.file, fileSize); !sized || fileSize <= 0) {
    refusal = {"no data.", std::move(sized)};
    return 0;
  }
  const auto size = static_cast<std::uint64_t>(fileSize);
  if (size % sizeof(Record) != 0 || size / sizeof(Record) > 0x7FFFFFFF) {
    refusal = {"corrupt.", {}};
    return 0;
  }
  return static_cast<std::int32_t>(size / sizeof(Record));
}

// What the pass builds, sized once from the file: the live pairs go straight
// into their place, the deleted ones apart, to go in front of them at the end.
template <class Record>
class IndexPass {
  using Kind = RecordKind<Record>;

 public:
  explicit IndexPass(std::int32_t count) {
    ResetIndex(index_, count);
    if constexpr (Kind::kHasKeys) {
      keys_.reserve(static_cast<std::size_t>(count) + 100);
      keys_.resize(static_cast<std::size_t>(count));
    }
    index_.pairs.resize(static_cast<std::size_t>(count));
    live_ = index_.pairs.data();
    keyAt_ = keys_.data();
  }

  // The n whole records at bytes, the first of them at slot first. Written
  // through plain pointers in a tight loop, with the running state in
  // locals: per record this is a few loads and stores. A function of its
  // own: inlined into the load, the loop runs short of registers and keeps
  // its state on the stack.
  [[gnu::noinline]] void Take(std::int32_t first, const unsigned char* bytes, std::int32_t n) {
    // Copies in registers: the key stores are of characters, which may
    // alias anything, and would make the members reload.
    IndexPair* const liveOut = live_;
    SortKey* const keyOut = keyAt_;
    std::size_t liveNow = liveCount_;
    std::int32_t lastNow = lastLive_;
    bool inOrder = liveInOrder_;
    bool deletedInOrder = deletedInOrder_;
    for (std::int32_t i = 0; i < n; ++i) {
      const unsigned char* at = bytes + static_cast<std::size_t>(i) * sizeof(Record);
      const std::int32_t slot = first + i;
      std::int32_t number = FieldAt<std::int32_t>(at, offsetof(Record, number));
      if constexpr (Kind::kHasKeys) {
        const std::size_t key = NameOffset<Record>();
        keyOut[slot] = {static_cast<char>(at[key]), static_cast<char>(at[key + 1])};
        activity_.See(at, number);
        // A number below 1 marks a deleted record, whatever the file holds there.
        if (number < 1) number = -1;
      }
      if (IsLiveNumber(number)) [[likely]] {
        inOrder &= number >= lastNow;
        lastNow = number;
        liveOut[liveNow++] = {number, slot};
      } else {
        deletedInOrder = deletedInOrder && (deleted_.empty() || number >= deleted_.back().number);
        deleted_.push_back({number, slot});
      }
    }
    liveCount_ = liveNow;
    lastLive_ = lastNow;
    liveInOrder_ = inOrder;
    deletedInOrder_ = deletedInOrder;
  }

  // The pairs in number order, the deleted ones in front, and the index, the
  // keys and what was gathered handed to the shop; last is the last record
  // read, which the first activity count leaves current.
  void Finish(Shop& shop, RecordFile<Record>& file, const unsigned char* last) {
    index_.pairs.resize(liveCount_);
    const auto byNumber = [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; };
    if (!liveInOrder_) std::stable_sort(index_.pairs.begin(), index_.pairs.end(), byNumber);
    if (!deletedInOrder_) std::stable_sort(deleted_.begin(), deleted_.end(), byNumber);
    index_.onSystemCount = static_cast<std::int32_t>(index_.pairs.size());
    index_.deletedCount = static_cast<std::int32_t>(deleted_.size());
    index_.pairs.insert(index_.pairs.begin(), deleted_.begin(), deleted_.end());
    activity_.Done(shop, last);
    file.index = std::move(index_);
    file.keys = std::move(keys_);
  }

 private:
  RecordIndex index_;
  IndexPairs deleted_;
  SortKeys keys_;
  ActivityGathering<Record> activity_;
  IndexPair* live_ = nullptr;
  SortKey* keyAt_ = nullptr;
  std::size_t liveCount_ = 0;
  bool liveInOrder_ = true;
  bool deletedInOrder_ = true;
  std::int32_t lastLive_ = 0;
};

template <class Record>
bool LoadRecordFile(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  const std::string name(RecordKind<Record>::kFileName);
  auto fatal = [&](const char* what, const Status& cause) {
    RecordFailure(shop, cause);
    ui.Message(Format("Data file: %s, %s", name.c_str(), what), "Fatal error", MessageButtons::Ok);
    return false;
  };
  const OpenedFile opened = OpenFile(shop.File(name), OpenMode::Read);
  Refusal refusal;
  const std::int32_t count = RecordCount<Record>(opened, refusal);
  if (refusal.problem) return fatal(refusal.problem, refusal.cause);
  opened.file.System().AdviseSequentialRead(opened.file);
  try {
    IndexPass<Record> pass(count);
    unsigned char last[sizeof(Record)];
    Status failure;
    const std::int32_t read = ForEachRecordRun<Record>(
        opened.file, count, last, failure,
        [&pass](std::int32_t first, const unsigned char* bytes, std::int32_t n) { pass.Take(first, bytes, n); });
    // A file that cannot be read to its end would leave records out of the
    // index, and a new record could then take a number one of them holds.
    if (read < count) return fatal("not readable.", failure);
    pass.Finish(shop, file, last);
  } catch (const std::bad_alloc&) {
    ui.Message("Out of memory.", "Problem", MessageButtons::Ok);
    return false;
  }
  file.currentSlot = -1;
  return true;
}

}  // namespace

bool LoadMemberFile(Shop& shop, Ui& ui) { return LoadRecordFile(shop, ui, shop.members); }
bool LoadFilmFile(Shop& shop, Ui& ui) { return LoadRecordFile(shop, ui, shop.films); }
bool LoadStockFile(Shop& shop, Ui& ui) { return LoadRecordFile(shop, ui, shop.stock); }

}  // namespace ct
