#include "core/FixedText.h"

#include <cstdarg>
#include <cstdio>

namespace ct {

std::string Format(const char* format, ...) {
  // Most texts fit the buffer and are formatted once; a longer one again, at
  // its length.
  char buffer[256];
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  std::string out;
  if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
    out.assign(buffer, static_cast<std::size_t>(length));
  } else if (length > 0) {
    out.assign(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
  }
  va_end(args);
  return out;
}

}  // namespace ct
