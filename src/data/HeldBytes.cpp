/*
 * Reads the range from disk first, then lays the journal's bytes over it, even when the read came
 * up short.
 */
#include "data/HeldBytes.h"

#include "shop/Shop.h"

namespace ct {

bool ReadHeldBytes(const Shop& shop, const FileDescriptor& opened, std::string_view name, std::int64_t offset,
                   void* out, std::size_t size) {
  std::size_t got = 0;
  const bool read = ReadAt(opened, offset, out, size, got) && got == size;
  const bool written = shop.journal.Overlay(name, offset, out, size);
  return read || written;
}

}  // namespace ct
