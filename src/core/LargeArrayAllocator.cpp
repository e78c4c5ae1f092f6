#include "core/LargeArrayAllocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace ct {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kMappedFrom = std::size_t{512} << 10;

std::size_t MappedSize(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* AllocateLargeArray(std::size_t bytes) {
  if (bytes < kMappedFrom) return ::operator new(bytes);
  // A huge page must start on a 2 MiB boundary: map one page more than
  // needed and give back what lies before and after the aligned block.
  const std::size_t size = MappedSize(bytes);
  void* const mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::size_t after = start + size + kHugePage - (aligned + size);
  if (after > 0) ::munmap(reinterpret_cast<void*>(aligned + size), after);
  // Only advice: without transparent huge pages the block is plain pages.
  ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void FreeLargeArray(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes < kMappedFrom)
    ::operator delete(block);
  else
    ::munmap(block, MappedSize(bytes));
}

}  // namespace ct
