#include "lists/AlphabeticalFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// The file is written bucket by bucket as it is made, since only one bucket is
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
  try {
    entries.reserve(static_cast<std::size_t>(counts.Largest()));
    order.reserve(static_cast<std::size_t>(counts.Largest()));
  } catch (const std::bad_alloc&) {
    ui.Message("Insufficient memory to process request", "Problem");
    return false;
  }

  RecordReader reader(shop.File(RecordKind<Record>::kFileName), RecordReader::Access::MappedScan);
  if (!reader.IsOpen()) {
    ui.Message(RecordKind<Record>::kNotPresent, "Fatal error");
    return false;
  }
  // Made again at every list: written without syncs, checked at every write.
  OpenedFile opened = OpenFile(shop.File(Source::kOutput), OpenMode::WriteOrCreate);
  bool written = opened.status.Ok() && Truncate(opened.file, 0).Ok();
  if (!written) {
    ui.Message(Source::kNotCreated, "Problem");
    return false;
  }
  std::int64_t end = 0;
  std::string pending;

  // Consecutive buckets are collected together, as many as fit the room of
  // the largest one, so the slot keys are walked once per group rather than
  // once per bucket. Within a bucket the entries keep slot order.
  std::size_t bucket = 0;
  while (bucket < BucketCounts::kBuckets) {
    if (counts.Count(bucket) == 0) {
      ++bucket;
      continue;
    }
    const std::size_t first = bucket;
    std::array<std::size_t, BucketCounts::kBuckets + 1> start{};
    std::size_t total = 0;
    while (bucket < BucketCounts::kBuckets &&
           (bucket == first || total + static_cast<std::size_t>(counts.Count(bucket)) <= entries.capacity())) {
      start[bucket] = total;
      total += static_cast<std::size_t>(counts.Count(bucket));
      ++bucket;
    }
    const std::size_t last = bucket;  // one past the group
    entries.resize(total);
    std::array<std::size_t, BucketCounts::kBuckets + 1> next = start;
    for (std::size_t slot = 0; slot < slots; ++slot) {
      const std::optional<std::size_t> of = counts.BucketOf(records.keys[slot]);
      if (!of || *of < first || *of >= last) continue;
      Record record;
      if (!ReadRecordAt(reader, static_cast<std::int32_t>(slot), record)) {
        ui.Message(RecordKind<Record>::kReadFailed, "Problem");
        return false;
      }
      // The start-up keeps the keys of a slot whose number was already below 1
      // in the file; such a slot is deleted all the same.
      if (!IsLiveNumber(record.number)) continue;
      entries[next[*of]++] = AlphaEntryOf(record);
    }
    for (std::size_t b = first; b < last; ++b) {
      if (next[b] == start[b]) continue;
      order.clear();
      for (std::size_t i = start[b]; i < next[b]; ++i) order.push_back(&entries[i]);
      OrderByName(order);
      for (const AlphaEntry* entry : order) pending.append(reinterpret_cast<const char*>(entry), sizeof *entry);
    }
    written = WriteAt(opened.file, end, pending).Ok();
    end += static_cast<std::int64_t>(pending.size());
    pending.clear();
    if (!written) break;
    progress.Step(static_cast<long long>(bucket));
  }
  written = opened.file.Close().Ok() && written;
  if (!written) {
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
