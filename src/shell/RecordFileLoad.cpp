#include "shell/RecordFileLoad.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "core/PageAlignedBlock.h"
#include "platform/Ui.h"
#include "records/RecordBytes.h"
#include "records/RecordFacts.h"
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

template <class Record>
constexpr std::size_t NameOffset() {
  if constexpr (std::is_same_v<Record, MemberRecord>)
    return offsetof(MemberRecord, surname);
  else
    return offsetof(FilmRecord, title);
}

// What the pass keeps beside the index: the facts of every slot and what they
// count, and the last record, which a read through the whole file leaves
// current. Most slots get the usual facts, written in the pass's loop; the
// few that stand out (films on hire, members with a transaction open) are
// noted there and taken after the run, so that the loop calls nothing.
template <class Record>
struct FactsGathering {
  explicit FactsGathering(std::int32_t) {}
  std::nullptr_t Table() { return nullptr; }
  void Done(RecordFile<Record>& file, const unsigned char* last) { std::memcpy(&file.current, last, sizeof(Record)); }
};

template <>
struct FactsGathering<FilmRecord> {
  explicit FactsGathering(std::int32_t count) {
    facts.categories.reserve(static_cast<std::size_t>(count) + 100);
    facts.categories.resize(static_cast<std::size_t>(count));
    facts.onHire.Reset(static_cast<std::size_t>(count));
  }
  CategoryCode* Table() { return facts.categories.data(); }
  static void PutUsual(CategoryCode* table, std::int32_t slot, const unsigned char* at) {
    std::memcpy(table[slot].text, at + offsetof(FilmRecord, category), sizeof table[slot].text);
  }
  static bool StandsOut(const unsigned char* at, std::int32_t number) {
    return number > 0 && FieldAt<std::int32_t>(at, offsetof(FilmRecord, onHireTo)) != 0;
  }
  void TakeStandingOut(std::int32_t slot, const unsigned char* at) {
    const DueDate due = DueDateOfStamp(reinterpret_cast<const char*>(at + offsetof(FilmRecord, returnDate)));
    facts.onHire.Set(slot, true);
    facts.dues.Append(slot, due);
    out.Add(due);
  }
  void Done(RecordFile<FilmRecord>& file, const unsigned char* last) {
    facts.out = out.Build();
    file.facts = std::move(facts);
    std::memcpy(&file.current, last, sizeof(FilmRecord));
  }
  FilmFacts facts;
  DueTallyBuilder out;
};

template <>
struct FactsGathering<MemberRecord> {
  explicit FactsGathering(std::int32_t count) { facts.open.Reset(static_cast<std::size_t>(count)); }
  std::nullptr_t Table() { return nullptr; }
  static void PutUsual(std::nullptr_t, std::int32_t, const unsigned char*) {}
  static bool StandsOut(const unsigned char* at, std::int32_t number) {
    return number > 0 && FieldAt<std::int32_t>(at, offsetof(MemberRecord, transactionOpen)) != 0;
  }
  void TakeStandingOut(std::int32_t slot, const unsigned char* at) {
    facts.open.Set(slot, true);
    facts.spans.Append(slot, OpenMemberFactsOfBytes(at));
    ++facts.openCount;
  }
  void Done(RecordFile<MemberRecord>& file, const unsigned char* last) {
    file.facts = std::move(facts);
    std::memcpy(&file.current, last, sizeof(MemberRecord));
  }
  MemberFacts facts;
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
// into their place, the deleted ones apart, to go in front of them at the end;
// beside them the keys and the facts kept per slot.
template <class Record>
class IndexPass {
  using Kind = RecordKind<Record>;

 public:
  explicit IndexPass(std::int32_t count)
      : facts_(count),
        deletedInRun_(std::make_unique_for_overwrite<std::int32_t[]>(kRunLength)),
        standingOutInRun_(std::make_unique_for_overwrite<std::int32_t[]>(kRunLength)) {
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
  // through plain pointers in a tight loop that calls nothing, with the
  // running state in locals: per record this is a few loads and stores. What
  // is rare (a deleted record, one that stands out) is noted and taken after
  // the run. A function of its own: inlined into the load, the loop runs
  // short of registers and keeps its state on the stack.
  [[gnu::noinline]] void Take(std::int32_t first, const unsigned char* bytes, std::int32_t n) {
    // Copies in registers: the key and category stores are of characters,
    // which may alias anything, and would make the members reload.
    IndexPair* const liveOut = live_;
    SortKey* const keyOut = keyAt_;
    [[maybe_unused]] const auto factsOut = facts_.Table();
    std::int32_t* const deletedOut = deletedInRun_.get();
    std::int32_t* const standingOut = standingOutInRun_.get();
    std::size_t liveNow = liveCount_, deletedNow = 0, standingOutNow = 0;
    std::int32_t lastNow = lastLive_;
    bool inOrder = liveInOrder_;
    for (std::int32_t i = 0; i < n; ++i) {
      const unsigned char* at = bytes + static_cast<std::size_t>(i) * sizeof(Record);
      const std::int32_t slot = first + i;
      const std::int32_t number = FieldAt<std::int32_t>(at, offsetof(Record, number));
      if constexpr (Kind::kHasKeys) {
        const std::size_t key = NameOffset<Record>();
        keyOut[slot] = {static_cast<char>(at[key]), static_cast<char>(at[key + 1])};
        facts_.PutUsual(factsOut, slot, at);
        if (facts_.StandsOut(at, number)) [[unlikely]]
          standingOut[standingOutNow++] = i;
      }
      if (IsLiveNumber(number)) [[likely]] {
        inOrder &= number >= lastNow;
        lastNow = number;
        liveOut[liveNow++] = {number, slot};
      } else {
        deletedOut[deletedNow++] = i;
      }
    }
    liveCount_ = liveNow;
    lastLive_ = lastNow;
    liveInOrder_ = inOrder;
    for (std::size_t k = 0; k < deletedNow; ++k) {
      const std::int32_t slot = first + deletedOut[k];
      std::int32_t number = FieldAt<std::int32_t>(bytes + static_cast<std::size_t>(deletedOut[k]) * sizeof(Record),
                                                  offsetof(Record, number));
      // A number below 1 marks a deleted member or film, whatever the file holds there.
      if constexpr (Kind::kHasKeys) number = -1;
      deletedInOrder_ = deletedInOrder_ && (deleted_.empty() || number >= deleted_.back().number);
      deleted_.push_back({number, slot});
    }
    if constexpr (Kind::kHasKeys) {
      for (std::size_t k = 0; k < standingOutNow; ++k)
        facts_.TakeStandingOut(first + standingOut[k], bytes + static_cast<std::size_t>(standingOut[k]) * sizeof(Record));
    }
  }

  // The pairs in number order, the deleted ones in front, and the index, the
  // keys and the facts handed to the file; last is the last record read,
  // which is left current.
  void Finish(RecordFile<Record>& file, const unsigned char* last) {
    index_.pairs.resize(liveCount_);
    const auto byNumber = [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; };
    if (!liveInOrder_) std::stable_sort(index_.pairs.begin(), index_.pairs.end(), byNumber);
    if (!deletedInOrder_) std::stable_sort(deleted_.begin(), deleted_.end(), byNumber);
    index_.onSystemCount = static_cast<std::int32_t>(index_.pairs.size());
    index_.deletedCount = static_cast<std::int32_t>(deleted_.size());
    index_.pairs.insert(index_.pairs.begin(), deleted_.begin(), deleted_.end());
    facts_.Done(file, last);
    file.index = std::move(index_);
    file.keys = std::move(keys_);
  }

 private:
  // The most records one run can hand: a chunk's worth, or the one put
  // together across two chunks.
  static constexpr std::size_t kRunLength = kChunkBytes / sizeof(Record) + 1;

  RecordIndex index_;
  IndexPairs deleted_;
  SortKeys keys_;
  FactsGathering<Record> facts_;
  std::unique_ptr<std::int32_t[]> deletedInRun_;
  std::unique_ptr<std::int32_t[]> standingOutInRun_;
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
    pass.Finish(file, last);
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
