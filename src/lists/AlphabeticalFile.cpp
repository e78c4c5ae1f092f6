#include "lists/AlphabeticalFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "lists/AlphaEntry.h"
#include "lists/ExchangeSort.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Both key characters of a live record lie between a blank and "Z"; a deleted
// record's keys are NUL and fall in no bucket.
constexpr int kLowestKey = ' ';
constexpr int kHighestKey = 'Z';
constexpr int kKeyCodes = kHighestKey - kLowestKey + 1;

struct LetterRange {
  int first = 0;
  int last = 0;
};

// The first character of the answer, a small letter made a capital.
int LetterOf(std::string_view answer) {
  const int code = answer.empty() ? 0 : static_cast<unsigned char>(answer.front());
  return code > kHighestKey ? code - 32 : code;
}

std::optional<LetterRange> AskLetterRange(Ui& ui) {
  const std::optional<std::string> start = PromptDialog(ui, "Enter the start character:", "A");
  if (!start) return std::nullopt;
  LetterRange range;
  range.first = LetterOf(*start);
  if (range.first < 'A' || range.first > kHighestKey) return std::nullopt;
  const std::optional<std::string> end = PromptDialog(ui, "Enter the end character:", "Z");
  if (!end) return std::nullopt;
  range.last = LetterOf(*end);
  if (range.last < range.first || range.last > kHighestKey) return std::nullopt;
  // A range from A also takes the names that begin with a blank, a digit or a sign.
  if (range.first == 'A') range.first = kLowestKey;
  return range;
}

// Counts per (first, second) key character, for the first characters of the range.
class BucketCounts {
 public:
  BucketCounts(const SortKeys& keys, std::size_t slots, LetterRange range) : range_(range) {
    for (std::size_t slot = 0; slot < slots; ++slot) {
      if (const auto bucket = BucketOf(keys[slot])) ++counts_[*bucket];
    }
  }
  std::optional<std::size_t> BucketOf(SortKey key) const {
    const int first = static_cast<unsigned char>(key.first);
    const int second = static_cast<unsigned char>(key.second);
    if (first < range_.first || first > range_.last || second < kLowestKey || second > kHighestKey)
      return std::nullopt;
    return static_cast<std::size_t>((first - kLowestKey) * kKeyCodes + (second - kLowestKey));
  }
  int Count(std::size_t bucket) const { return counts_[bucket]; }
  int Largest() const { return *std::max_element(counts_.begin(), counts_.end()); }
  // In order: by the first key character, then by the second.
  static constexpr std::size_t kBuckets = kKeyCodes * kKeyCodes;

 private:
  LetterRange range_;
  std::array<int, kBuckets> counts_{};
};

bool NameAfter(const AlphaEntry& a, const AlphaEntry& b) {
  const std::string_view left = TextOf(a.name);
  const std::string_view right = TextOf(b.name);
  return std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// Orders a bucket by name. Equal names get equal ranks (from one n log n
// sort), and the ranks go through the exchange sort that decides the order of
// equal names.
void OrderByName(std::vector<const AlphaEntry*>& order) {
  const std::size_t n = order.size();
  std::vector<std::uint32_t> byName(n);
  for (std::size_t i = 0; i < n; ++i) byName[i] = static_cast<std::uint32_t>(i);
  std::sort(byName.begin(), byName.end(),
            [&](std::uint32_t a, std::uint32_t b) { return NameAfter(*order[b], *order[a]); });
  std::vector<std::pair<std::uint32_t, const AlphaEntry*>> ranked(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t i = byName[k];
    const bool sameAsBefore = k > 0 && !NameAfter(*order[i], *order[byName[k - 1]]);
    ranked[i] = {sameAsBefore ? ranked[byName[k - 1]].first : static_cast<std::uint32_t>(k), order[i]};
  }
  ExchangeSort(ranked);
  for (std::size_t i = 0; i < n; ++i) order[i] = ranked[i].second;
}

template <class Record>
struct AlphabeticalSource;

template <>
struct AlphabeticalSource<MemberRecord> {
  static constexpr std::string_view kOutput = kMemberAlphaFile;
  static constexpr std::string_view kNotCreated = "Data file: m2.dat.";
  static RecordFile<MemberRecord>& Of(Shop& shop) { return shop.members; }
};

template <>
struct AlphabeticalSource<FilmRecord> {
  static constexpr std::string_view kOutput = kFilmAlphaFile;
  static constexpr std::string_view kNotCreated = "Data file: f2.dat.";
  static RecordFile<FilmRecord>& Of(Shop& shop) { return shop.films; }
};

class NoticeShown {
 public:
  explicit NoticeShown(Ui& ui) : ui_(ui) { ui_.Notice(true); }
  ~NoticeShown() { ui_.Notice(false); }
  NoticeShown(const NoticeShown&) = delete;
  NoticeShown& operator=(const NoticeShown&) = delete;

 private:
  Ui& ui_;
};

// Room for the largest bucket, reserved before anything is read: the groups of
// buckets are sized to it.
bool ReserveForLargestBucket(Ui& ui, const BucketCounts& counts, std::vector<AlphaEntry>& entries,
                             std::vector<const AlphaEntry*>& order) {
  try {
    entries.reserve(static_cast<std::size_t>(counts.Largest()));
    order.reserve(static_cast<std::size_t>(counts.Largest()));
  } catch (const std::bad_alloc&) {
    ui.Message("Insufficient memory to process request", "Problem");
    return false;
  }
  return true;
}

// Consecutive buckets collected together, as many as fit the room of the
// largest one, so the slot keys are walked once per group rather than once
// per bucket. Bucket b of the group [first, last) holds entries[start[b]] up
// to entries[next[b]].
struct BucketGroup {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t total = 0;  // entries the counts promise
  std::array<std::size_t, BucketCounts::kBuckets> start;
  std::array<std::size_t, BucketCounts::kBuckets> next;
};

// The group that begins at the first bucket from `from` holding any name;
// false when none is left.
bool NextGroup(const BucketCounts& counts, std::size_t from, std::size_t room, BucketGroup& group) {
  std::size_t bucket = from;
  while (bucket < BucketCounts::kBuckets && counts.Count(bucket) == 0) ++bucket;
  if (bucket == BucketCounts::kBuckets) return false;
  group.first = bucket;
  group.total = 0;
  while (bucket < BucketCounts::kBuckets &&
         (bucket == group.first || group.total + static_cast<std::size_t>(counts.Count(bucket)) <= room)) {
    group.start[bucket] = group.next[bucket] = group.total;
    group.total += static_cast<std::size_t>(counts.Count(bucket));
    ++bucket;
  }
  group.last = bucket;
  return true;
}

// Reads the live records of the group's buckets into their places; within a
// bucket they keep slot order. False when a record cannot be read.
template <class Record>
bool CollectGroup(RecordReader& reader, const SortKeys& keys, std::size_t slots, const BucketCounts& counts,
                  BucketGroup& group, std::vector<AlphaEntry>& entries) {
  entries.resize(group.total);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const std::optional<std::size_t> of = counts.BucketOf(keys[slot]);
    if (!of || *of < group.first || *of >= group.last) continue;
    Record record;
    if (!ReadRecordAt(reader, static_cast<std::int32_t>(slot), record)) return false;
    // The start-up keeps the keys of a slot whose number was already below 1
    // in the file; such a slot is deleted all the same.
    if (!IsLiveNumber(record.number)) continue;
    entries[group.next[*of]++] = AlphaEntryOf(record);
  }
  return true;
}

// The group's entries, bucket after bucket, each bucket ordered by name.
void AppendInNameOrder(const BucketGroup& group, const std::vector<AlphaEntry>& entries,
                       std::vector<const AlphaEntry*>& order, std::string& bytes) {
  for (std::size_t b = group.first; b < group.last; ++b) {
    if (group.next[b] == group.start[b]) continue;
    order.clear();
    for (std::size_t i = group.start[b]; i < group.next[b]; ++i) order.push_back(&entries[i]);
    OrderByName(order);
    for (const AlphaEntry* entry : order) bytes.append(reinterpret_cast<const char*>(entry), sizeof *entry);
  }
}

// The file being made, emptied first. Made again at every list: written
// without syncs, checked at every write; after a failed write it stays failed.
class AlphabeticalOutput {
 public:
  explicit AlphabeticalOutput(const std::filesystem::path& file)
      : opened_(OpenFile(file, OpenMode::WriteOrCreate)),
        written_(opened_.status.Ok() && Truncate(opened_.file, 0).Ok()) {}
  bool Ok() const { return written_; }
  // Appends `bytes` and empties it.
  bool Append(std::string& bytes) {
    written_ = WriteAt(opened_.file, end_, bytes).Ok();
    end_ += static_cast<std::int64_t>(bytes.size());
    bytes.clear();
    return written_;
  }
  bool Close() { return opened_.file.Close().Ok() && written_; }

 private:
  OpenedFile opened_;
  bool written_;
  std::int64_t end_ = 0;
};

// The file is written group by group as it is made, since only one group is
// ever held in memory. A crash leaves a short file, which does no harm: every
// list that reads it builds it anew first.
template <class Record>
bool Build(Shop& shop, Ui& ui, LetterRange range) {
  using Source = AlphabeticalSource<Record>;
  const RecordFile<Record>& records = Source::Of(shop);
  const std::size_t slots =
      std::min(records.keys.size(), static_cast<std::size_t>(std::max(records.index.recordCount, 0)));

  NoticeShown notice(ui);
  ProgressReport progress(ui, "Sorting by name", static_cast<long long>(BucketCounts::kBuckets));
  const BucketCounts counts(records.keys, slots, range);
  std::vector<AlphaEntry> entries;
  std::vector<const AlphaEntry*> order;
  if (!ReserveForLargestBucket(ui, counts, entries, order)) return false;

  RecordReader reader(shop.File(RecordKind<Record>::kFileName), RecordReader::Access::MappedScan);
  if (!reader.IsOpen()) {
    ui.Message(RecordKind<Record>::kNotPresent, "Fatal error");
    return false;
  }
  AlphabeticalOutput output(shop.File(Source::kOutput));
  if (!output.Ok()) {
    ui.Message(Source::kNotCreated, "Problem");
    return false;
  }
  std::string pending;
  BucketGroup group;
  for (std::size_t from = 0; NextGroup(counts, from, entries.capacity(), group); from = group.last) {
    if (!CollectGroup<Record>(reader, records.keys, slots, counts, group, entries)) {
      ui.Message(RecordKind<Record>::kReadFailed, "Problem");
      return false;
    }
    AppendInNameOrder(group, entries, order, pending);
    if (!output.Append(pending)) break;
    progress.Step(static_cast<long long>(group.last));
  }
  if (!output.Close()) {
    ui.Message(Source::kNotCreated, "Problem");
    return false;
  }
  return true;
}

}  // namespace

bool BuildAlphabeticalFile(Shop& shop, Ui& ui, AlphabeticalKind kind) {
  const std::optional<LetterRange> range = AskLetterRange(ui);
  if (!range) return false;
  return kind == AlphabeticalKind::Members ? Build<MemberRecord>(shop, ui, *range)
                                           : Build<FilmRecord>(shop, ui, *range);
}

}  // namespace ct
