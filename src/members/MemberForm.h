#pragma once
// The NEW MEMBER form (dialog 802): blank for a new member, or filled from the
// current member for an amendment (and for a new member whose details were
// refused, so the operator can correct what was typed).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "members/MemberChecks.h"
#include "records/MemberRecord.h"
#include "platform/DialogModel.h"
#include "platform/FormFields.h"

namespace ct {

struct Shop;
class Ui;

inline constexpr int kMemberForm = 802;
// The form's fields other commands name, by control id.
namespace member_form {
inline constexpr int kNumber = 1134;
inline constexpr int kTitle = 1135;
inline constexpr int kInitial = 1136;
inline constexpr int kSurname = 1137;
inline constexpr int kRoad = 1138;
inline constexpr int kCategory = 1143;
inline constexpr int kDateOfBirth = 1147;
inline constexpr int kJoinDate = 1148;
}  // namespace member_form
inline constexpr int kMembershipFeeField = 1220;
inline constexpr int kMemberFormNext = 2415;

enum class MemberFormMode {
  New,    // "NEW MEMBER", the lowest free number offered, with "Next"
  Amend,  // "Amend member", the current member's fields, no "Next"
};

enum class MemberFormChoice { Cancel, Ok, Next };

struct MemberFormResult {
  MemberFormChoice choice = MemberFormChoice::Cancel;
  std::string fee;  // the "Membership fee" text; not part of the record
};

// The form's fields but the fee, in the order it shows them.
std::span<const FormField<MemberRecord>> MemberFormFields();

// What the blank form shows in the field: the lowest free number, today's
// date, or the field's own first text.
std::string NewMemberFormText(Shop& shop, const FormField<MemberRecord>& field);

// The form as it opens; the fee field shows `fee`, "0" unless a form comes
// back with the fee typed into it. A form coming back after a refused check
// opens on the field at fault.
DialogModel MemberForm(Shop& shop, MemberFormMode mode, std::optional<MemberDetail> atFault = std::nullopt,
                       std::string_view fee = "0");

// Every field but the fee into the member.
void TakeMemberForm(const DialogModel& form, MemberRecord& member);

// Shows the form; every close but Cancel copies its fields into the current member.
MemberFormResult RunMemberForm(Shop& shop, Ui& ui, MemberFormMode mode,
                               std::optional<MemberDetail> atFault = std::nullopt, std::string_view fee = "0");

}  // namespace ct
