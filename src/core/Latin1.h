#pragma once
// Text in the files is single-byte Latin-1. Every conversion between the
// operator's characters and those bytes goes through these functions.

#include <string>
#include <string_view>

namespace ct {

// The Latin-1 byte for a Unicode code point; anything outside Latin-1 is '?'.
char Latin1FromCodePoint(char32_t codePoint);

// UTF-8 (scripts, terminals) to Latin-1 and back. A byte that is not part of
// valid UTF-8 is taken as the Latin-1 character it already is. `unmapped`,
// when given, counts the characters that became '?'.
std::string Latin1FromUtf8(std::string_view utf8, std::size_t* unmapped = nullptr);
std::string Utf8FromLatin1(std::string_view latin1);

// The longest start of a UTF-8 text that fits in maxBytes and ends on a whole
// character: how a file or directory name is cut to a limit.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxBytes);

// True when every byte belongs to a well-formed UTF-8 sequence, so the text
// cannot be meant as Latin-1 (which would almost never read that way).
bool IsUtf8(std::string_view text);

// What a capitals-only entry field makes of typed text: small letters become
// capitals, in Latin-1 too (é becomes É); ß and ÿ have no single capital and stay.
char Capital(char latin1);
std::string Capitals(std::string_view latin1);

}  // namespace ct
