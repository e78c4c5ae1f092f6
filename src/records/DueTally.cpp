#include "records/DueTally.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace ct {
namespace {

constexpr int kDaysAYear = 12 * 31;
static_assert(kLastDayNumber % kDaysAYear == 0);

bool Earlier(const DueDate& a, const DueDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// The builder's counts by day number: zero between builds, and only the
// pages of the dates a build meets are ever touched.
std::array<std::int32_t, kLastDayNumber + 1>& DayCounts() {
  static std::array<std::int32_t, kLastDayNumber + 1> counts{};
  return counts;
}

}  // namespace

DueDate DateOfDayNumber(std::uint16_t dayNumber) {
  const int n = dayNumber - 1;
  return {static_cast<std::int8_t>(n % 31 + 1), static_cast<std::int8_t>(n / 31 % 12 + 1),
          static_cast<std::int16_t>(n / kDaysAYear + kFirstDayNumberYear)};
}

DueTally::Entry& DueTally::EntryOf(DueDate due) {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), due,
                                   [](const Entry& entry, const DueDate& d) { return Earlier(entry.due, d); });
  if (at != entries_.end() && at->due == due) return *at;
  return *entries_.insert(at, Entry{due, 0});
}

void DueTally::Add(DueDate due) {
  ++EntryOf(due).films;
  ++total_;
}

void DueTally::Remove(DueDate due) {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), due,
                                   [](const Entry& entry, const DueDate& d) { return Earlier(entry.due, d); });
  if (at == entries_.end() || !(at->due == due) || at->films == 0) return;
  --at->films;
  --total_;
}

void DueTally::Hold(DueDate due) { EntryOf(due); }

void DueTally::AppendLatest(DueDate due, std::int32_t films) {
  entries_.push_back({due, films});
  total_ += films;
}

bool operator==(const DueTally& a, const DueTally& b) {
  // Entries at zero are room, not figures.
  auto counted = [](const DueTally& t) {
    std::vector<std::tuple<int, int, int, std::int32_t>> out;
    for (const DueTally::Entry& e : t.entries_)
      if (e.films != 0) out.emplace_back(e.due.year, e.due.month, e.due.day, e.films);
    return out;
  };
  return a.total_ == b.total_ && counted(a) == counted(b);
}

DueTallyBuilder::DueTallyBuilder() : counts_(DayCounts().data()), first_(kLastDayNumber + 1), last_(0) {}

DueTallyBuilder::~DueTallyBuilder() {
  // A build that did not finish leaves no counts behind for the next.
  for (std::int32_t n = first_; n <= last_; ++n) counts_[n] = 0;
}

DueTally DueTallyBuilder::Build() {
  DueTally tally;
  // Day numbers run in date order; the dates without one come before, after
  // or between them and go in by Add.
  for (std::int32_t n = first_; n <= last_; ++n) {
    std::int32_t& films = counts_[n];
    if (films == 0) continue;
    tally.AppendLatest(DateOfDayNumber(static_cast<std::uint16_t>(n)), films);
    films = 0;
  }
  for (const DueDate& due : others_) tally.Add(due);
  first_ = kLastDayNumber + 1;
  last_ = 0;
  others_.clear();
  return tally;
}

}  // namespace ct
