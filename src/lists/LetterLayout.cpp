/*
 * Draws the parts common to member letters; the row DrawLetterHead returns is what the caller
 * counts from to place the salutation and body.
 */
#include "lists/LetterLayout.h"

#include "core/FixedText.h"

namespace ct {

int DrawLetterHead(PrintPage& page, const MemberRecord& member, std::string_view date) {
  int row = kLetterNameRow;
  page.DrawRow(row++, Format("%s %s %s", std::string(TextOf(member.title)).c_str(),
                             std::string(TextOf(member.initial)).c_str(), std::string(TextOf(member.surname)).c_str()));
  for (const std::string_view line : {TextOf(member.road), TextOf(member.area), TextOf(member.town),
                                      TextOf(member.postcode)}) {
    // Empty rows take no space, so the date moves up: with all four filled it is on row 16, with
    // the area empty on row 15.
    if (!line.empty()) page.DrawRow(row++, line);
  }
  page.DrawRowRight(row, date);
  return row;
}

std::string Salutation(const MemberRecord& member) {
  return Format("Dear Sir / Madam,           Member number: %d", member.number);
}

void DrawSignature(PrintPage& page, int row) {
  page.DrawRow(row, "Yours sincerely,");
  page.DrawRow(row + kSignatureLastRow - 1, "-------------------");
  page.DrawRow(row + kSignatureLastRow, "Manager");
}

}  // namespace ct
