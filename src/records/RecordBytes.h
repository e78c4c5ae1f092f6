#pragma once
// Fields read straight from a record's bytes as they lie in its file, for the
// passes that meet every record of a file and copy none whole.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/Stamps.h"

namespace ct {

template <class Field>
Field FieldAt(const unsigned char* record, std::size_t offset) {
  Field value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// A stamp field's text, up to its first NUL, as TextOf reads it.
inline std::string_view StampAt(const unsigned char* record, std::size_t offset) {
  const char* const stamp = reinterpret_cast<const char*>(record + offset);
  const void* end = std::memchr(stamp, 0, kStampTextSize);
  return {stamp, end ? static_cast<std::size_t>(static_cast<const char*>(end) - stamp) : kStampTextSize};
}

}  // namespace ct
