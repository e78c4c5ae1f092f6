#pragma once
// Storage for the arrays that hold a value per record of a file (the index
// pairs, the sort keys), which the start-up fills for a whole file at once.
// Elements are left as they are when a vector grows by resize(n): the start-up
// writes every one before reading it, and code that needs zeros says so with
// resize(n, T{}). Blocks of half a megabyte and more are whole 2 MiB pages
// where the system offers them: a large file's index then costs a few page
// faults instead of one for every 4 KiB.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace ct {

void* AllocateLargeArray(std::size_t bytes);
void FreeLargeArray(void* block, std::size_t bytes) noexcept;

template <class T>
class LargeArrayAllocator {
  static_assert(alignof(T) <= alignof(std::max_align_t));

 public:
  using value_type = T;

  LargeArrayAllocator() = default;
  template <class U>
  LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateLargeArray(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept { FreeLargeArray(block, n * sizeof(T)); }

  // Default-initialised: nothing written for a trivial type.
  template <class U>
  void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const LargeArrayAllocator&, const LargeArrayAllocator&) { return true; }
};

}  // namespace ct
