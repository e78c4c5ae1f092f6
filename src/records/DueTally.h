#pragma once
// The live films on hire counted by their due date, so that the overdue count
// of the status tests each date once instead of each film.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Calendar.h"

namespace ct {

// Dates in order from 1 for 1/1/1900 to 65472 for 31/12/2075, every month
// given 31 days; 0 for a date outside them or one no calendar has (a month
// outside 1..12, a day outside 1..31).
inline constexpr int kFirstDayNumberYear = 1900;
inline constexpr std::uint16_t kLastDayNumber = 65472;
inline std::uint16_t DayNumberOf(DueDate due) {
  const int year = due.year - kFirstDayNumberYear;
  if (year < 0 || year >= kLastDayNumber / 372 || due.month < 1 || due.month > 12 || due.day < 1 || due.day > 31)
    return 0;
  return static_cast<std::uint16_t>(year * 372 + (due.month - 1) * 31 + due.day);
}
DueDate DateOfDayNumber(std::uint16_t dayNumber);

class DueTally {
 public:
  // One film more due on the date. A date not yet held takes an entry, which
  // may allocate; Hold makes that entry beforehand.
  void Add(DueDate due);
  // One film fewer due on a date that Add counted. Its entry stays, at zero if
  // need be, so that adding the film again (a change put back) needs no memory.
  void Remove(DueDate due);
  void Hold(DueDate due);

  std::int32_t Total() const { return total_; }
  // The films due on the dates for which late(due) is true.
  template <class Late>
  std::int32_t CountWhere(Late&& late) const {
    std::int32_t count = 0;
    for (const Entry& entry : entries_)
      if (entry.films > 0 && late(entry.due)) count += entry.films;
    return count;
  }

  // The films of a date later than any held: the start-up's build, in order.
  void AppendLatest(DueDate due, std::int32_t films);

  friend bool operator==(const DueTally&, const DueTally&);

 private:
  struct Entry {
    DueDate due;
    std::int32_t films;
  };
  Entry& EntryOf(DueDate due);  // made when missing

  std::vector<Entry> entries_;  // in date order, year first
  std::int32_t total_ = 0;
};

// Gathers the due dates of a whole file at the cost of an array store each,
// for the start-up's pass over film.dat. One at a time: it counts in storage
// kept for the run.
class DueTallyBuilder {
 public:
  DueTallyBuilder();
  ~DueTallyBuilder();
  DueTallyBuilder(const DueTallyBuilder&) = delete;
  DueTallyBuilder& operator=(const DueTallyBuilder&) = delete;

  void Add(DueDate due) {
    const std::uint16_t n = DayNumberOf(due);
    if (n == 0) [[unlikely]] {
      others_.push_back(due);
      return;
    }
    ++counts_[n];
    first_ = std::min<std::int32_t>(first_, n);
    last_ = std::max<std::int32_t>(last_, n);
  }
  // The tally of every date added; the builder is empty again.
  DueTally Build();

 private:
  std::int32_t* counts_;  // by day number, zero outside [first_, last_]
  std::int32_t first_;
  std::int32_t last_;
  std::vector<DueDate> others_;  // dates without a day number
};

}  // namespace ct
