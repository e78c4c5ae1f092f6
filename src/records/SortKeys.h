#pragma once
// The first two characters of each slot's surname or title, so that a name
// search can pass over most records without reading them.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/LargeArrayAllocator.h"

namespace ct {

// Trivial, so that sizing the keys of a whole file writes nothing (see
// LargeArrayAllocator) rather than running a constructor per slot; SortKey{}
// is still two NULs.
struct SortKey {
  char first;  // NUL: a deleted record
  char second;
};
static_assert(std::is_trivial_v<SortKey>);

// One key per slot of the file, in slot order; not kept sorted. Grown only
// by a write of every new key, or by resize with SortKey{}.
using SortKeys = std::vector<SortKey, LargeArrayAllocator<SortKey>>;

template <std::size_t N>
SortKey SortKeyOf(const char (&name)[N]) {
  static_assert(N >= 2);
  return {name[0], name[1]};
}

}  // namespace ct
