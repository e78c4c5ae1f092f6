#include "members/MemberChecks.h"

#include <cstring>

#include "core/BirthDate.h"
#include "core/FixedText.h"
#include "shop/AgeCheckSetting.h"
#include "shop/ClockTexts.h"

namespace ct {

namespace {

// The sort keys and the name search rely on the first two characters being
// plain printable ones.
bool InRange(char c, char last) {
  const auto code = static_cast<unsigned char>(c);
  return code >= ' ' && code <= static_cast<unsigned char>(last);
}

}  // namespace

std::optional<MemberFault> MemberDetailsFault(const MemberRecord& member, NameCheck check) {
  const std::string_view surname = TextOf(member.surname);
  if (surname.size() < 2) return MemberFault{"The name must have at least two characters.", MemberDetail::Surname};
  const char lastSecond = check == NameCheck::Amendment ? 'z' : 'Z';
  if (!InRange(surname[0], 'Z') || !InRange(surname[1], lastSecond))
    return MemberFault{"Invalid characters in name.", MemberDetail::Surname};
  if (member.category < 1 || member.category > 2000)
    return MemberFault{"Invalid category (1-2000)", MemberDetail::Category};
  return std::nullopt;
}

std::optional<MemberFault> BirthDateFault(Shop& shop, const MemberRecord& member) {
  const std::string_view text = TextOf(member.dateOfBirth);
  if (!AgeCheckOn(shop) || NoBirthDateGiven(text) || ParseBirthDate(text, ReadClock(shop).year)) return std::nullopt;
  return MemberFault{"Invalid date of birth (DD/MM/YYYY or N/A)", MemberDetail::DateOfBirth};
}

std::optional<std::string_view> MemberDetailsProblem(const MemberRecord& member, NameCheck check) {
  if (const auto fault = MemberDetailsFault(member, check)) return fault->text;
  return std::nullopt;
}

void PrepareNewMember(MemberRecord& member) {
  member.owed = 0;
  member.transactionTotal = 0;
  member.transactionOpen = 0;
  member.hasPicture = 0;
  // Its date positions read as 0: the prune takes it for a member who never rented.
  SetText(member.lastUsed, "NEW");
  SetText(member.lastReturned, "");
  // Cleared whole, so nothing of the member read last travels into the new record.
  std::memset(member.lastItems, 0, sizeof member.lastItems);
  std::memset(member.onHireFilms, 0, sizeof member.onHireFilms);
  std::memset(member.reservedInts, 0, sizeof member.reservedInts);
  std::memset(member.onHireOut, 0, sizeof member.onHireOut);
  std::memset(member.onHireDue, 0, sizeof member.onHireDue);
}

}  // namespace ct
