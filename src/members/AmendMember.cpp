#include "members/AmendMember.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/OperationsLog.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "members/AmendmentEntry.h"
#include "members/MemberChecks.h"
#include "members/MemberForm.h"
#include "members/MemberLookup.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

namespace {

std::optional<std::string_view> AmendmentProblem(const MemberRecord& member, std::int32_t number) {
  if (member.number != number) return "Number cannot be changed";
  return MemberDetailsProblem(member, NameCheck::Amendment);
}

// The member made current by the lookup, through the form to the file and the log.
void AmendFoundMember(Shop& shop, Ui& ui, std::int32_t number) {
  RecordFile<MemberRecord>& members = shop.members;
  const MemberRecord before = members.current;
  if (RunMemberForm(shop, ui, MemberFormMode::Amend).choice == MemberFormChoice::Cancel) return;
  // A date of birth the age check cannot read comes back in the form, with
  // everything typed, for the clerk to put right.
  while (const auto fault = BirthDateFault(shop, members.current)) {
    ui.Message(fault->text, "Problem");
    if (RunMemberForm(shop, ui, MemberFormMode::Amend, fault->detail).choice == MemberFormChoice::Cancel) return;
  }
  // A refused amendment is not offered again; the typed values stay in memory
  // until the next read.
  if (const auto problem = AmendmentProblem(members.current, number)) {
    ui.Message(*problem, "Problem");
    return;
  }
  // The record and its log entry reach the files together; a log that cannot
  // be opened loses only the entry, as it always has.
  ChangeUnit unit(shop, ui);
  if (!WriteMember(shop, ui)) return;
  const std::string entry = MemberAmendmentEntry(LogEntryPrefix(shop), before, members.current);
  const bool logged = AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  if (!unit.Commit()) return;
  // The key follows the surname only once the file holds it, so a failed write
  // leaves the key matching the record on disk.
  const auto slot = static_cast<std::size_t>(members.currentSlot);
  if (slot < members.keys.size()) members.keys[slot] = SortKeyOf(members.current.surname);
  if (!logged) return;
  const MemberRecord& after = members.current;
  shop.pane.AppendLine(Format("Member %d %s %s amended", number, std::string(TextOf(after.title)).c_str(),
                              std::string(TextOf(after.surname)).c_str()));
  shop.pane.AppendLine("  ");
}

}  // namespace

void AmendMember(Shop& shop, Ui& ui) {
  const std::int32_t number = AskForMember(shop, ui);
  if (number > 0) AmendFoundMember(shop, ui, number);
}

void AmendCurrentMember(Shop& shop, Ui& ui) {
  // Looking up 0 would start a name search: a question F9 does not ask.
  const std::int32_t current = shop.members.current.number;
  if (!IsLiveNumber(current)) return;
  const std::int32_t number = FindMember(shop, ui, current, false);
  if (number > 0) AmendFoundMember(shop, ui, number);
}

}  // namespace ct
