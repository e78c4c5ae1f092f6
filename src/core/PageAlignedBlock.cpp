/*
 * Allocates uninitialised page-aligned memory, owned by a pointer that releases it with std::free.
 */
#include "core/PageAlignedBlock.h"

#include <new>

namespace ct {

PageAlignedBlock AllocatePageAligned(std::size_t bytes) {
  void* block = nullptr;
  if (::posix_memalign(&block, kPageBytes, bytes) != 0) throw std::bad_alloc();
  return PageAlignedBlock(static_cast<unsigned char*>(block));
}

}  // namespace ct
