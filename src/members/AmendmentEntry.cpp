/*
 * Builds the log text of an amendment from two copies of a member record, touching neither the
 * files nor the shop. Both copies go through LoggedDetails, so line n of one side always answers
 * line n of the other.
 */
#include "members/AmendmentEntry.h"

#include "core/FixedText.h"
#include "members/CardMask.h"

namespace ct {

namespace {

// "%s" needs a closing zero, which a view does not promise. The copy lasts until the whole Format
// call is done, so its c_str() stays valid there.
std::string Field(std::string_view text) { return std::string(text); }

// The lines of one side, each starting with its line break.
std::string LoggedDetails(const char* side, const MemberRecord& m) {
  std::string lines = Format("\r\n%s: %s %s %s", side, Field(TextOf(m.title)).c_str(), Field(TextOf(m.initial)).c_str(),
                             Field(TextOf(m.surname)).c_str());
  lines += Format("\r\n%s, %s", Field(TextOf(m.road)).c_str(), Field(TextOf(m.area)).c_str());
  lines += Format("\r\n%s, %s", Field(TextOf(m.town)).c_str(), Field(TextOf(m.postcode)).c_str());
  lines += Format("\r\nTel: %s, Category: %d", Field(TextOf(m.telephone)).c_str(), m.category);
  lines += Format("\r\nComment: %s", Field(TextOf(m.comment)).c_str());
  lines += Format("\r\nCredit card: %s, Films hired: %d", MaskedCard(TextOf(m.creditCard)).c_str(), m.totalHired);
  return lines;
}

}  // namespace

std::string MemberAmendmentEntry(std::string_view prefix, const MemberRecord& before, const MemberRecord& after) {
  std::string entry(prefix);
  entry += Format("  Member %d amended:", before.number);
  entry += LoggedDetails("Before", before);
  entry += LoggedDetails("After", after);
  // Each line before this brings its break at its start, so the last one has to be closed here.
  entry += "\r\n";
  return entry;
}

}  // namespace ct
