/*
 * Turns a member or film record into the cells of one list entry, starting from zeros so that
 * unused bytes are defined.
 */
#include "lists/AlphaEntry.h"

#include <string>

#include "core/FixedText.h"

namespace ct {

AlphaEntry AlphaEntryOf(const MemberRecord& member) {
  AlphaEntry entry{};
  entry.number = member.number;
  SetText(entry.name, TextOf(member.surname));
  // Title "Mr" and initial "J" give "Mr J"; the blank is added even when either part is empty.
  std::string name(TextOf(member.title));
  name += ' ';
  name += TextOf(member.initial);
  SetText(entry.column3, name);
  SetText(entry.column4, TextOf(member.road));
  return entry;
}

AlphaEntry AlphaEntryOf(const FilmRecord& film) {
  AlphaEntry entry{};
  entry.number = film.number;
  SetText(entry.name, TextOf(film.title));
  SetText(entry.column3, TextOf(film.supplier));
  SetText(entry.column4, Format("%d", film.chargeBand));
  return entry;
}

}  // namespace ct
