#pragma once
// The demo shop's one source of chance: a small generator of our own, so that
// the same seed gives the same shop byte for byte on every machine and with
// every standard library (the std distributions do not promise that).

#include <cstddef>
#include <cstdint>

namespace ct::demo {

class DemoRandom {
 public:
  explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

  // An independent stream for one part of the shop, so that a change in how
  // the films are made does not reshuffle the members.
  DemoRandom Stream(std::uint64_t part) const { return DemoRandom(Mix(state_ ^ Mix(part + 0x9E3779B97F4A7C15u))); }

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15u;
    return Mix(state_);
  }

  // 0 .. n - 1 (n at least 1).
  int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }
  // low .. high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int percent) { return Below(100) < percent; }

  template <class T, std::size_t N>
  const T& Pick(const T (&table)[N]) {
    return table[Below(static_cast<int>(N))];
  }

 private:
  // SplitMix64's finaliser.
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace ct::demo
