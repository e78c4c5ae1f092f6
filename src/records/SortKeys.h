#pragma once
// The first two characters of each slot's surname or title, so that a name
// search can pass over most records without reading them.

#include <cstddef>
#include <vector>

namespace ct {

struct SortKey {
  char first = 0;  // NUL: a deleted record
  char second = 0;
};

// One key per slot of the file, in slot order; not kept sorted.
using SortKeys = std::vector<SortKey>;

template <std::size_t N>
SortKey SortKeyOf(const char (&name)[N]) {
  static_assert(N >= 2);
  return {name[0], name[1]};
}

}  // namespace ct
