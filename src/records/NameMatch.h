#pragma once
// The matching rules of the name and title searches. "?" in a search text
// stands for any one character, the end of the name included.

#include <string>
#include <string_view>

#include "records/SortKeys.h"

namespace ct {

// What a typed text is searched as: in capitals, and at least two characters
// long, a shorter text being filled up with "?".
std::string SearchTextOf(std::string_view typed);

// The first two characters of the search text against a slot's keys. A slot
// with a NUL first key is deleted and never matches.
bool KeysMatch(std::string_view searchText, SortKey key);

// The third and later characters against the same positions of the name; the
// name reads as NUL from its end on. Reaching the end of the search text is a
// match: the search text is a prefix of the name.
bool NameMatches(std::string_view searchText, std::string_view name);

}  // namespace ct
