#pragma once
// The checks a member's details must pass before the record is stored, and
// the fields a new member starts with.

#include <optional>
#include <string_view>

#include "records/MemberRecord.h"

namespace ct {

struct Shop;

// How far the surname's second character may go: to "Z" for a new member, to
// "z" in an amendment. The first may go to "Z" in both.
enum class NameCheck { NewMember, Amendment };

// The surname and category checks, in this order; the message of the first
// that fails, or nothing. The number check differs between adding and amending.
std::optional<std::string_view> MemberDetailsProblem(const MemberRecord& member, NameCheck check);

// A refused detail with the field it is about, for the form to go back to.
enum class MemberDetail { Number, Surname, Category, DateOfBirth };
struct MemberFault {
  std::string_view text;
  MemberDetail detail;
};
std::optional<MemberFault> MemberDetailsFault(const MemberRecord& member, NameCheck check);

// While the age check is on, a date of birth it could not read: empty and
// "N/A" are taken, any other text must be a real date. Checked after the
// details, in adding and amending alike.
std::optional<MemberFault> BirthDateFault(Shop& shop, const MemberRecord& member);

// No balance, no rental yet ("NEW"), no returns, no picture, nothing on hire.
void PrepareNewMember(MemberRecord& member);

}  // namespace ct
