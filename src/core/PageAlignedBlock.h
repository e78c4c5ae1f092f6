#pragma once
// A block of memory that starts on a page boundary. A large read copies from
// the page cache at full speed only into such a block (at file offsets that
// are page-aligned too); malloc's large blocks start 16 bytes past a page
// boundary, which makes read(2) several times slower.

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace ct {

constexpr std::size_t kPageBytes = 4096;

struct FreePageAligned {
  void operator()(unsigned char* block) const { std::free(block); }
};
using PageAlignedBlock = std::unique_ptr<unsigned char, FreePageAligned>;

// Throws std::bad_alloc when there is no such block to have.
PageAlignedBlock AllocatePageAligned(std::size_t bytes);

}  // namespace ct
