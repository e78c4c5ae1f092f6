/*
 * Converts text between UTF-8 and Latin-1, cuts UTF-8 at character boundaries and capitalises
 * Latin-1. Latin1FromUtf8 and IsUtf8 walk their input with the same decoder and differ in what a
 * failed decode means: the first keeps the byte, the second answers false. No state is kept
 * between calls.
 */
#include "core/Latin1.h"

namespace ct {

char Latin1FromCodePoint(char32_t codePoint) {
  return codePoint <= 0xFF ? static_cast<char>(codePoint) : '?';
}

namespace {

// The length of the well-formed sequence at `at` and its code point; 0 when
// the byte there starts none.
int DecodeSequence(std::string_view utf8, std::size_t at, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  int length = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (at + length > utf8.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9, é.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return length;
}

}  // namespace

std::string Latin1FromUtf8(std::string_view utf8, std::size_t* unmapped) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t codePoint = 0;
    const int length = DecodeSequence(utf8, i, codePoint);
    if (length == 0) {
      // Steps over one byte only, so a valid sequence right behind a stray byte is still decoded.
      out.push_back(utf8[i]);
      ++i;
      continue;
    }
    if (unmapped && codePoint > 0xFF) ++*unmapped;
    out.push_back(Latin1FromCodePoint(codePoint));
    i += static_cast<std::size_t>(length);
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t codePoint = 0;
    const int length = DecodeSequence(text, i, codePoint);
    if (length == 0) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string Utf8FromLatin1(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // Two bytes suffice up to 0xFF: 0xE9 becomes C3 A9.
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxBytes) {
  if (utf8.size() <= maxBytes) return utf8;
  // utf8[end] is the first byte left out; while it is a continuation byte, the cut would split a
  // character. "aé" cut to 2 bytes steps back to 1 and gives "a".
  std::size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  return utf8.substr(0, end);
}

char Capital(char latin1) {
  const auto byte = static_cast<unsigned char>(latin1);
  if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 0x20);
  // 0xF7 is the division sign; subtracting 0x20 would make it the multiplication sign.
  if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return static_cast<char>(byte - 0x20);
  return latin1;
}

std::string Capitals(std::string_view latin1) {
  std::string out(latin1);
  for (char& c : out) c = Capital(c);
  return out;
}

}  // namespace ct
