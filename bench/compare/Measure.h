#pragma once
// Medians of repeated timings, so that one slow run on a busy machine does not
// move a figure.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "compare/Sqlite.h"
#include "core/FileIo.h"

namespace ct::bench {

// The syncs either side has asked of the disk so far: ours through the file
// layer, SQLite's through its file methods.
inline long SyncsSoFar() { return SyncsAsked() + SqliteSyncs(); }

// How many times an operation runs: at least `least`, and on until `most` or
// until the time spent passes `budget` seconds.
struct Repeats {
  int least = 5;
  int most = 2000;
  double budget = 0.5;
};

class Samples {
 public:
  template <class Fn>
  void Time(Fn&& fn) {
    const long syncsBefore = SyncsSoFar();
    const auto start = std::chrono::steady_clock::now();
    fn();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    syncs_ += SyncsSoFar() - syncsBefore;
    us_.push_back(took.count());
    total_ += took.count();
  }
  bool Enough(const Repeats& r) const {
    const int n = static_cast<int>(us_.size());
    return n >= r.most || (n >= r.least && total_ >= r.budget * 1e6);
  }
  double Median() const {
    std::vector<double> sorted = us_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n == 0) return 0;
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
  int Count() const { return static_cast<int>(us_.size()); }
  // The mean over the runs: a checkpoint now and then shows as a fraction.
  double SyncsPerRun() const { return us_.empty() ? 0 : static_cast<double>(syncs_) / static_cast<double>(us_.size()); }

 private:
  std::vector<double> us_;
  long syncs_ = 0;
  double total_ = 0;
};

// `fn(i)` for i = 0, 1, 2 ... until there are enough samples.
template <class Fn>
Samples Measure(const Repeats& repeats, Fn&& fn) {
  Samples samples;
  for (int i = 0; !samples.Enough(repeats); ++i) samples.Time([&] { fn(i); });
  return samples;
}

// Two operations timed in turns, first then second, until both have enough
// samples: a change in the machine's speed during the run falls on both, so
// their ratio holds where two runs one after the other would not.
template <class First, class Second>
std::pair<Samples, Samples> MeasureInTurns(const Repeats& repeats, First&& first, Second&& second) {
  std::pair<Samples, Samples> samples;
  for (int i = 0; !samples.first.Enough(repeats) || !samples.second.Enough(repeats); ++i) {
    samples.first.Time([&] { first(i); });
    samples.second.Time([&] { second(i); });
  }
  return samples;
}

}  // namespace ct::bench
