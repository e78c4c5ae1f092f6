#pragma once
// A fair sample of a fixed size from a stream of unknown length, so that the
// demo can pick a few members and films while writing millions of them.

#include <cstddef>
#include <vector>

#include "demo/DemoRandom.h"

namespace ct::demo {

template <class T>
class ReservoirSample {
 public:
  ReservoirSample(int size, DemoRandom random) : size_(size), random_(random) {}

  // `make` gives the value; it is only called when the value is kept.
  template <class Make>
  void Offer(const Make& make) {
    ++seen_;
    if (static_cast<int>(items_.size()) < size_) {
      items_.push_back(make());
      return;
    }
    const int at = random_.Below(seen_);
    if (at < size_) items_[static_cast<std::size_t>(at)] = make();
  }
  const std::vector<T>& Items() const { return items_; }

 private:
  int size_;
  int seen_ = 0;
  DemoRandom random_;
  std::vector<T> items_;
};

}  // namespace ct::demo
