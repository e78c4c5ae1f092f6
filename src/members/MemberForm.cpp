/*
 * Builds the dialog for adding and amending members from one table of fields and brings the typed
 * values back. RunMemberForm makes the whole round: MemberForm builds the dialog, the Ui runs it,
 * and unless it was cancelled TakeMemberForm fills the current member. The fee travels beside the
 * record as text. Nothing is checked against the member rules or written to file here; the caller
 * does that and may run the form again with the field at fault.
 */
#include "members/MemberForm.h"

#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "platform/FormFields.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {

namespace {

using namespace member_form;
constexpr int kOkButton = 1;

using M = MemberRecord;

// In the order the form shows them. The town takes fewer characters than its
// field could hold.
const FormField<MemberRecord> kFields[] = {
    NumberField<&M::number>(kNumber, "Number", 19),
    TextField<&M::title>(kTitle, "Title", 5),
    TextField<&M::initial>(kInitial, "Initial", 7),
    TextField<&M::surname>(kSurname, "Name", 29),
    TextField<&M::road>(kRoad, "Road", 29),
    TextField<&M::area>(1139, "Area", 29),
    TextField<&M::town>(1140, "Town", 19, " "),
    TextField<&M::postcode>(1141, "Postcode", 9),
    TextField<&M::telephone>(1142, "Telephone", 19),
    NumberField<&M::category>(kCategory, "Category", 19, "1"),
    TextField<&M::pin>(1402, "Pin", 19),
    TextField<&M::comment>(1144, "Comment", 29),
    TextField<&M::creditCard>(1145, "Credit card", 39),
    NumberField<&M::totalHired>(1146, "Total hired", 19),
    TextField<&M::dateOfBirth>(kDateOfBirth, "Date of birth", 11, "N/A"),
    TextField<&M::joinDate>(kJoinDate, "Join date", 11),
    TextField<&M::family1>(1299, "Family 1", 29),
    TextField<&M::family2>(1400, "Family 2", 29),
};

std::string InitialText(Shop& shop, const FormField<MemberRecord>& field, MemberFormMode mode) {
  // Amend mode reads the record, New mode ignores it. A form that must come back with what was
  // typed therefore has to run as Amend.
  if (mode == MemberFormMode::Amend) return field.shown(shop.members.current);
  return NewMemberFormText(shop, field);
}

int FieldOf(MemberDetail detail) {
  switch (detail) {
    case MemberDetail::Number: return kNumber;
    case MemberDetail::Surname: return kSurname;
    case MemberDetail::Category: return kCategory;
    case MemberDetail::DateOfBirth: return kDateOfBirth;
  }
  // Reached only by a value outside the enum, as each named detail returns above.
  return kNumber;
}

}  // namespace

std::span<const FormField<MemberRecord>> MemberFormFields() { return kFields; }

std::string NewMemberFormText(Shop& shop, const FormField<MemberRecord>& field) {
  if (field.id == kNumber) return Format("%d", LowestFreeNumber(shop.members.index));
  if (field.id == kJoinDate) return DateText(shop);
  // For example "1" for the category and "N/A" for the date of birth.
  return field.newText;
}

DialogModel MemberForm(Shop& shop, MemberFormMode mode, std::optional<MemberDetail> atFault, std::string_view fee) {
  DialogModel form;
  form.resourceId = kMemberForm;
  form.caption = mode == MemberFormMode::Amend ? "Amend member" : "NEW MEMBER";
  for (const FormField<MemberRecord>& field : kFields)
    form.AddField(field.id, field.label, InitialText(shop, field, mode), field.chars, field.capitals).digits =
        field.digits;
  // The one field that keeps small letters.
  form.AddField(kMembershipFeeField, "Membership fee", std::string(fee), 19, false);
  // The button exists in both modes and is merely hidden in an amendment, so the closing rule
  // below can name it either way.
  form.AddButton(kMemberFormNext, "Next").visible = mode == MemberFormMode::New;
  form.AddButton(kOkButton, "OK", true);
  form.AddButton(DialogModel::kCancel, "Cancel");
  std::vector<NumberFieldRule> numbers = NumberFieldRules(kFields);
  // The fee belongs to no record field and so is missing from kFields; its number rule has to be
  // added by hand.
  numbers.push_back({kMembershipFeeField, NumberKind::Amount});
  // Cancel is left out of the list, so a half-typed number does not hold the clerk in the form.
  CloseOnlyWithNumbers(form, EntryRulesOf(shop), std::move(numbers), {kMemberFormNext, kOkButton});
  // The address down the left, the account on the right; the clerk starts at
  // the title, the number being offered.
  form.layout.Rows("Member", {kNumber, kTitle, kInitial, kSurname, kRoad, 1139, 1140, 1141, 1142});
  // The two groups name the table's 18 fields and the fee by id; a field added to kFields needs a
  // place in one of them too.
  form.layout
      .Rows("Account", {kCategory, 1402, 1144, 1145, 1146, kDateOfBirth, kJoinDate, 1299, 1400, kMembershipFeeField})
      .Beside();
  form.layout.focus = kTitle;
  // Comes after the title is given the focus, so the fault wins: a refused category opens the form
  // on kCategory.
  if (atFault) form.layout.FocusAtFault(FieldOf(*atFault));
  return form;
}

void TakeMemberForm(const DialogModel& form, MemberRecord& member) { TakeFormFields(form, kFields, member); }

MemberFormResult RunMemberForm(Shop& shop, Ui& ui, MemberFormMode mode, std::optional<MemberDetail> atFault,
                               std::string_view fee) {
  DialogModel form = MemberForm(shop, mode, atFault, fee);
  MemberFormResult result;
  switch (ui.RunDialog(form)) {
    case kOkButton: result.choice = MemberFormChoice::Ok; break;
    case kMemberFormNext: result.choice = MemberFormChoice::Next; break;
    // Any other close counts as Cancel: the result keeps its starting choice and an empty fee, and
    // the current member is untouched.
    default: return result;
  }
  // The record in memory is overwritten before the caller has checked anything, so old values must
  // be copied first, as AmendFoundMember does with its "before".
  TakeMemberForm(form, shop.members.current);
  result.fee = std::string(form.Text(kMembershipFeeField));
  return result;
}

}  // namespace ct
