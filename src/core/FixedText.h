#pragma once
// Zero-terminated text fields of fixed width inside the binary records.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace ct {

// The text of a field: up to its first zero byte, or the whole field if none.
template <std::size_t N>
std::string_view TextOf(const char (&field)[N]) {
  const void* end = std::memchr(field, 0, N);
  return {field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N};
}

// The most characters a field holds.
template <std::size_t N>
constexpr int CharsOf(const char (&)[N]) {
  return static_cast<int>(N) - 1;
}

// Stores at most N - 1 characters and clears the rest of the field, so no
// trace of an earlier, longer value stays in the file.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  // An empty view may hold no pointer at all, which memcpy must not be given.
  if (length > 0) std::memcpy(field, text.data(), length);
  std::memset(field + length, 0, N - length);
}

// Formats like snprintf into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ct
