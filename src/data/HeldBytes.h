#pragma once
// What a shop file will hold at a range once the unit being collected and a
// pending one are written: the bytes on disk with theirs put over them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/FileIo.h"

namespace ct {

struct Shop;

// True when every byte of the range is known: read whole from `opened` (the
// file `name` of the data directory), or written by those units.
bool ReadHeldBytes(const Shop& shop, const FileDescriptor& opened, std::string_view name, std::int64_t offset,
                   void* out, std::size_t size);

}  // namespace ct
