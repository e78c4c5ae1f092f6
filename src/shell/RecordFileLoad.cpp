// The start-up's one pass over each record file: the index pairs, the sort
// keys, the counters and, for films and members, the facts kept per slot and
// what they count, all taken from one sequential read of the file.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "records/RecordBytes.h"
#include "records/RecordFacts.h"
#include "records/RecordIndex.h"
#include "records/RecordKinds.h"
#include "shell/StartUpCheck.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// A read of this size copies from the page cache at full speed only into a
// page-aligned buffer, at file offsets that are page-aligned too; malloc's
// large blocks start 16 bytes past a page boundary, which makes read(2)
// several times slower. Large enough to need few calls, small enough to stay
// in the cache (256 KiB measured best between 128 KiB and 1 MiB).
constexpr std::size_t kPage = 4096;
constexpr std::size_t kChunkBytes = 256 * 1024;

struct FreeAligned {
  void operator()(unsigned char* p) const { std::free(p); }
};
using AlignedBytes = std::unique_ptr<unsigned char, FreeAligned>;

// One for the run: the file reset loads the files again, and a fresh block of
// this size is fresh pages to fault in every time.
unsigned char* Chunk() {
  static const AlignedBytes chunk = [] {
    void* p = nullptr;
    if (::posix_memalign(&p, kPage, kChunkBytes) != 0) throw std::bad_alloc();
    return AlignedBytes(static_cast<unsigned char*>(p));
  }();
  return chunk.get();
}

// Hands the count records of a file of that many to take(firstSlot, bytes, n)
// in runs of whole records, in file order, until they are all handed or a
// read fails or ends short; a record that straddles two chunks is put
// together first and handed on alone. Gives the records handed, and copies
// the last of them into last.
template <class Record, class Take>
std::int32_t ForEachRecordRun(const FileDescriptor& file, std::int32_t count, unsigned char (&last)[sizeof(Record)],
                              Take&& take) {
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
    if (!ReadAt(file, offset, chunk, wanted, size) || size == 0) break;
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

template <class Record>
bool LoadRecordFile(Shop& shop, Ui& ui, RecordFile<Record>& file) {
  using Kind = RecordKind<Record>;
  const std::string name(Kind::kFileName);
  auto fatal = [&](const char* what) {
    ui.Message(Format("Data file: %s, %s", name.c_str(), what), "Fatal error", MessageButtons::Ok);
    return false;
  };
  const OpenedFile opened = OpenFile(shop.File(name), OpenMode::Read);
  const FileDescriptor& in = opened.file;
  std::int64_t fileSize = 0;
  if (!in.IsOpen()) return fatal("not present.");
  if (!SizeOf(in, fileSize) || fileSize <= 0) return fatal("no data.");
  const auto size = static_cast<std::uint64_t>(fileSize);
  if (size % sizeof(Record) != 0 || size / sizeof(Record) > 0x7FFFFFFF) return fatal("corrupt.");
  const auto count = static_cast<std::int32_t>(size / sizeof(Record));
  ::posix_fadvise(in.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);

  try {
    // Sized once from the file: the live pairs go straight into their place,
    // the deleted ones apart, to go in front of them at the end.
    RecordIndex index;
    ResetIndex(index, count);
    IndexPairs deleted;
    bool deletedInOrder = true;
    SortKeys keys;
    if constexpr (Kind::kHasKeys) {
      keys.reserve(static_cast<std::size_t>(count) + 100);
      keys.resize(static_cast<std::size_t>(count));
    }
    FactsGathering<Record> facts(count);
    // Written through plain pointers in a tight loop that calls nothing, with
    // the running state in locals: per record this is a few loads and
    // stores. What is rare (a deleted record, one that stands out) is noted
    // and taken after the run.
    index.pairs.resize(static_cast<std::size_t>(count));
    IndexPair* const live = index.pairs.data();
    std::size_t liveCount = 0;
    SortKey* const keyAt = keys.data();
    bool liveInOrder = true;
    std::int32_t lastLive = 0;
    const std::size_t runLength = kChunkBytes / sizeof(Record) + 1;
    const auto deletedInRun = std::make_unique_for_overwrite<std::int32_t[]>(runLength);
    const auto standingOutInRun = std::make_unique_for_overwrite<std::int32_t[]>(runLength);
    unsigned char last[sizeof(Record)];
    const std::int32_t read = ForEachRecordRun<Record>(
        in, count, last, [&](std::int32_t first, const unsigned char* bytes, std::int32_t n) {
          // Copies in registers: the key and category stores are of
          // characters, which may alias anything, and would make the captured
          // ones reload.
          IndexPair* const liveOut = live;
          SortKey* const keyOut = keyAt;
          [[maybe_unused]] const auto factsOut = facts.Table();
          std::int32_t* const deletedOut = deletedInRun.get();
          std::int32_t* const standingOut = standingOutInRun.get();
          std::size_t liveNow = liveCount, deletedNow = 0, standingOutNow = 0;
          std::int32_t lastNow = lastLive;
          bool inOrder = liveInOrder;
          for (std::int32_t i = 0; i < n; ++i) {
            const unsigned char* at = bytes + static_cast<std::size_t>(i) * sizeof(Record);
            const std::int32_t slot = first + i;
            const std::int32_t number = FieldAt<std::int32_t>(at, offsetof(Record, number));
            if constexpr (Kind::kHasKeys) {
              const std::size_t key = NameOffset<Record>();
              keyOut[slot] = {static_cast<char>(at[key]), static_cast<char>(at[key + 1])};
              facts.PutUsual(factsOut, slot, at);
              if (facts.StandsOut(at, number)) [[unlikely]]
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
          liveCount = liveNow;
          lastLive = lastNow;
          liveInOrder = inOrder;
          for (std::size_t k = 0; k < deletedNow; ++k) {
            const std::int32_t slot = first + deletedOut[k];
            std::int32_t number = FieldAt<std::int32_t>(bytes + static_cast<std::size_t>(deletedOut[k]) * sizeof(Record),
                                                        offsetof(Record, number));
            // A number below 1 marks a deleted member or film, whatever the file holds there.
            if constexpr (Kind::kHasKeys) number = -1;
            deletedInOrder = deletedInOrder && (deleted.empty() || number >= deleted.back().number);
            deleted.push_back({number, slot});
          }
          if constexpr (Kind::kHasKeys) {
            for (std::size_t k = 0; k < standingOutNow; ++k)
              facts.TakeStandingOut(first + standingOut[k],
                                    bytes + static_cast<std::size_t>(standingOut[k]) * sizeof(Record));
          }
        });
    // A file that cannot be read to its end would leave records out of the
    // index, and a new record could then take a number one of them holds.
    if (read < count) return fatal("not readable.");
    index.pairs.resize(liveCount);
    const auto byNumber = [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; };
    if (!liveInOrder) std::stable_sort(index.pairs.begin(), index.pairs.end(), byNumber);
    if (!deletedInOrder) std::stable_sort(deleted.begin(), deleted.end(), byNumber);
    index.onSystemCount = static_cast<std::int32_t>(index.pairs.size());
    index.deletedCount = static_cast<std::int32_t>(deleted.size());
    index.pairs.insert(index.pairs.begin(), deleted.begin(), deleted.end());
    facts.Done(file, last);
    file.index = std::move(index);
    file.keys = std::move(keys);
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
