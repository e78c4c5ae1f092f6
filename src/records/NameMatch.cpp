/*
 * Matches names in two stages: KeysMatch tests the first two characters against the sort key,
 * NameMatches the rest, so a full match needs both.
 */
#include "records/NameMatch.h"

#include "core/Latin1.h"

namespace ct {

namespace {

bool CharMatches(char wanted, char actual) { return wanted == '?' || wanted == actual; }

}  // namespace

std::string SearchTextOf(std::string_view typed) {
  std::string text = Capitals(typed);
  if (text.size() < 2) text.resize(2, '?');
  return text;
}

bool KeysMatch(std::string_view searchText, SortKey key) {
  if (key.first == '\0' || searchText.size() < 2) return false;
  return CharMatches(searchText[0], key.first) && CharMatches(searchText[1], key.second);
}

bool NameMatches(std::string_view searchText, std::string_view name) {
  for (std::size_t i = 2; i < searchText.size(); ++i) {
    // Past the name's end only "?" matches: "SMI?" accepts "SMI", but "SMIT" does not.
    if (!CharMatches(searchText[i], i < name.size() ? name[i] : '\0')) return false;
  }
  return true;
}

}  // namespace ct
