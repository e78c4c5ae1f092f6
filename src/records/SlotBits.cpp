/*
 * Enlarges the bit set, turning a failed allocation into false.
 */
#include "records/SlotBits.h"

#include <new>

namespace ct {

bool SlotBits::Grow(std::size_t count) noexcept {
  if (count <= size_) return true;
  try {
    // Rounds up to whole words: 65 slots take two.
    words_.resize((count + 63) / 64, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  size_ = count;
  return true;
}

}  // namespace ct
