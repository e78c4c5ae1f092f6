#pragma once
// Test support: binary file images built field by field at explicit offsets,
// independent of the structs they are checked against.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ct::test {

// `size` bytes of a recognisable pattern, so that a byte moved, dropped or
// zeroed by mistake shows up in a comparison.
inline std::string PatternBytes(std::size_t size, unsigned seed = 0) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 37 + seed * 11 + 5) & 0xFF);
  return bytes;
}

inline void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void PutFloat(std::string& bytes, std::size_t offset, float value) {
  std::uint32_t u;
  std::memcpy(&u, &value, 4);
  PutInt32(bytes, offset, static_cast<std::int32_t>(u));
}

// The characters as they are, no terminator added.
inline void PutChars(std::string& bytes, std::size_t offset, std::string_view text) {
  bytes.replace(offset, text.size(), text);
}

inline std::int32_t GetInt32(const std::string& bytes, std::size_t offset) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= std::uint32_t{static_cast<unsigned char>(bytes.at(offset + i))} << (8 * i);
  return static_cast<std::int32_t>(u);
}

}  // namespace ct::test
