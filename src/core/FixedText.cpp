#include "core/FixedText.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace ct {
namespace {

// One conversion as the quick path takes it: flags "-", "0", "+" and " ", a
// width and a precision written as digits, and no length modifier.
struct Conversion {
  bool left = false, zero = false, plus = false, space = false;
  int width = 0;
  int precision = -1;  // none
  char type = 0;
};

// Reads the conversion after a '%' at `at`, and moves past it; false for one
// the quick path leaves to vsnprintf.
bool ReadConversion(const char*& at, Conversion& c) {
  for (;; ++at) {
    if (*at == '-') c.left = true;
    else if (*at == '0') c.zero = true;
    else if (*at == '+') c.plus = true;
    else if (*at == ' ') c.space = true;
    else break;
  }
  for (; *at >= '0' && *at <= '9'; ++at) c.width = c.width * 10 + (*at - '0');
  if (*at == '.') {
    c.precision = 0;
    for (++at; *at >= '0' && *at <= '9'; ++at) c.precision = c.precision * 10 + (*at - '0');
  }
  c.type = *at;
  if (c.type == '\0') return false;
  ++at;
  if (c.width > 512 || c.precision > 64) return false;
  switch (c.type) {
    case 'd':
    case 'i': return c.precision < 0;
    case 'u':
    case 'x':
    case 'X': return c.precision < 0 && !c.plus && !c.space;
    case 'c': return c.precision < 0 && !c.zero && !c.plus && !c.space;
    case 's': return !c.zero && !c.plus && !c.space;
    case 'f': return true;
    case '%': return !c.left && !c.zero && !c.plus && !c.space && c.width == 0 && c.precision < 0;
    default: return false;
  }
}

// The sign (or blank) and the digits, padded to the width as printf pads them.
void Pad(std::string& out, const Conversion& c, std::string_view sign, std::string_view digits) {
  const std::size_t length = sign.size() + digits.size();
  const std::size_t fill = c.width > 0 && static_cast<std::size_t>(c.width) > length ? c.width - length : 0;
  if (c.left) {
    out.append(sign).append(digits).append(fill, ' ');
  } else if (c.zero) {
    out.append(sign).append(fill, '0').append(digits);
  } else {
    out.append(fill, ' ').append(sign).append(digits);
  }
}

std::string_view SignOf(bool negative, const Conversion& c) {
  return negative ? "-" : c.plus ? "+" : c.space ? " " : "";
}

// Formats the whole text on the quick path; false for a conversion or a value
// it leaves to vsnprintf (a null text, a number that is not finite).
bool QuickFormat(std::string& out, const char* format, va_list args) {
  char digits[400];
  for (const char* at = format; *at;) {
    const char* plain = at;
    while (*at && *at != '%') ++at;
    out.append(plain, static_cast<std::size_t>(at - plain));
    if (!*at) break;
    ++at;
    Conversion c;
    if (!ReadConversion(at, c)) return false;
    switch (c.type) {
      case 'd':
      case 'i': {
        const int value = va_arg(args, int);
        const long long wide = value;
        const auto end = std::to_chars(digits, digits + sizeof digits, wide < 0 ? -wide : wide).ptr;
        Pad(out, c, SignOf(value < 0, c), {digits, static_cast<std::size_t>(end - digits)});
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        const unsigned value = va_arg(args, unsigned);
        char* end = std::to_chars(digits, digits + sizeof digits, value, c.type == 'u' ? 10 : 16).ptr;
        if (c.type == 'X')
          for (char* d = digits; d != end; ++d)
            if (*d >= 'a' && *d <= 'f') *d = static_cast<char>(*d - 'a' + 'A');
        Pad(out, c, "", {digits, static_cast<std::size_t>(end - digits)});
        break;
      }
      case 'c': {
        const char value = static_cast<char>(va_arg(args, int));
        Pad(out, c, "", {&value, 1});
        break;
      }
      case 's': {
        const char* text = va_arg(args, const char*);
        if (!text) return false;
        const std::size_t length = c.precision < 0 ? std::strlen(text) : ::strnlen(text, static_cast<std::size_t>(c.precision));
        Pad(out, c, "", {text, length});
        break;
      }
      case 'f': {
        const double value = va_arg(args, double);
        if (!std::isfinite(value)) return false;
        const double magnitude = std::signbit(value) ? -value : value;
        const auto end =
            std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed, c.precision < 0 ? 6 : c.precision);
        if (end.ec != std::errc()) return false;
        Pad(out, c, SignOf(std::signbit(value), c), {digits, static_cast<std::size_t>(end.ptr - digits)});
        break;
      }
      case '%': out.push_back('%'); break;
    }
  }
  return true;
}

}  // namespace

std::string Format(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  // The conversions the program writes most go without vsnprintf, whose
  // setup costs more than their work; a text with any other starts again there.
  {
    va_list copy;
    va_copy(copy, args);
    const bool done = QuickFormat(out, format, copy);
    va_end(copy);
    if (done) {
      va_end(args);
      return out;
    }
    out.clear();
  }
  // Most texts fit the buffer and are formatted once; a longer one again, at
  // its length.
  char buffer[256];
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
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
