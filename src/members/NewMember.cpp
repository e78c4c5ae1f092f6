#include "members/NewMember.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/RecordStore.h"
#include "members/DuplicateChecks.h"
#include "members/MemberChecks.h"
#include "members/MemberForm.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "shop/RecordCountLine.h"

namespace ct {

namespace {

std::optional<MemberFault> FormProblem(Shop& shop, const MemberRecord& member) {
  if (member.number <= 0) return MemberFault{"Number outside range.", MemberDetail::Number};
  if (const auto fault = MemberDetailsFault(member, NameCheck::NewMember)) return fault;
  return BirthDateFault(shop, member);
}

void ReportNewMember(Shop& shop) {
  const MemberRecord& member = shop.members.current;
  const RecordIndex& index = shop.members.index;
  shop.pane.AppendLine(Format("New member: %d %s %s", member.number, std::string(TextOf(member.title)).c_str(),
                              std::string(TextOf(member.surname)).c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(RecordCountLine("Member", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
}

// One member from the form to the file; false when the command ends here.
bool EnrolMember(Shop& shop, Ui& ui, MemberFormResult form) {
  MemberRecord& member = shop.members.current;
  // Careful entry keeps the typed fee in a form that comes back, and takes a
  // Cancel at "Store record?" back to the form rather than losing it.
  const bool careful = CarefulEntry(shop);
  for (;;) {
    // A refused form comes back in its amend form, holding what was typed.
    while (const auto problem = FormProblem(shop, member)) {
      ui.Message(problem->text, "Problem");
      form = RunMemberForm(shop, ui, MemberFormMode::Amend, problem->detail, careful ? form.fee : "0");
      if (form.choice == MemberFormChoice::Cancel) return false;
    }
    PrepareNewMember(member);
    if (ParseAmount(form.fee) < 0) {
      ui.Message("Invalid membership fee", "Problem");
      return false;
    }
    if (FindEntry(shop.members.index, member.number).found) {
      ui.Message("Number in use.", "Problem");
      return false;
    }
    ShowDuplicateCheck(shop, ui, DuplicateCheck::SameSurname);
    ShowDuplicateCheck(shop, ui, DuplicateCheck::SameRoad);
    if (ui.Message("Store record?", "New member", MessageButtons::OkCancel) == Reply::Ok) break;
    if (!careful) return false;
    form = RunMemberForm(shop, ui, MemberFormMode::Amend, std::nullopt, form.fee);
    if (form.choice == MemberFormChoice::Cancel) return false;
  }
  const float fee = ParseAmount(form.fee);
  // The record and the fee taken for it are saved together.
  ChangeUnit unit(shop, ui);
  if (!StoreNewRecord(shop, ui, shop.members)) return false;
  shop.config.takingsToday += fee;
  shop.config.newMembersToday += 1;
  SaveConfigBlock(shop, ui);
  if (!unit.Commit()) return false;
  ReportNewMember(shop);
  // Only a form left with "Next" asks for another member; the amend form has none.
  return form.choice == MemberFormChoice::Next;
}

}  // namespace

void NewMember(Shop& shop, Ui& ui) {
  for (;;) {
    const MemberFormResult form = RunMemberForm(shop, ui, MemberFormMode::New);
    if (form.choice == MemberFormChoice::Cancel || !EnrolMember(shop, ui, form)) return;
  }
}

}  // namespace ct
