#pragma once
// One bit per slot of a record file, for the few slots that stand out (films
// on hire, members with a transaction open): cleared for a whole file at the
// cost of an eighth of a byte a slot.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ct {

class SlotBits {
 public:
  // All clear, for slots 0 to count - 1. May throw std::bad_alloc.
  void Reset(std::size_t count) {
    words_.assign((count + 63) / 64, 0);
    size_ = count;
  }
  // Room for count slots, the new ones clear; false (unchanged) without memory.
  bool Grow(std::size_t count) noexcept;

  std::size_t Size() const { return size_; }
  bool Test(std::int32_t slot) const {
    const auto s = static_cast<std::size_t>(slot);
    return s < size_ && (words_[s / 64] >> (s % 64) & 1) != 0;
  }
  // Within Size().
  void Set(std::int32_t slot, bool on) {
    const auto s = static_cast<std::size_t>(slot);
    const std::uint64_t bit = std::uint64_t{1} << (s % 64);
    words_[s / 64] = on ? words_[s / 64] | bit : words_[s / 64] & ~bit;
  }

 private:
  std::vector<std::uint64_t> words_;
  std::size_t size_ = 0;
};

}  // namespace ct
