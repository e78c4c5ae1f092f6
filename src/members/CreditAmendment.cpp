#include "members/CreditAmendment.h"

#include <optional>
#include <string>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/OperationsLog.h"
#include "data/RecordLookup.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {

void AmendCredit(Shop& shop, Ui& ui) {
  if (AskForRecord(shop, ui, shop.members, "Enter the member number:", false, "") <= 0) return;
  MemberRecord& member = shop.members.current;
  const std::string surname(TextOf(member.surname));
  const std::string question = Format("%d %s, owed:", member.number, surname.c_str());
  const std::optional<float> owed = AskAmount(ui, EntryRulesOf(shop), question, Format("%.2f", member.owed));
  if (!owed) return;

  // The balance and its log entry stand together: the log never tells of a
  // balance the file did not take, and a balance the file refused is not kept.
  ChangeUnit unit(shop, ui);
  const float before = member.owed;
  member.owed = *owed;
  if (!WriteMember(shop, ui)) return;
  const std::string entry = Format("\r\nCredit adjustment: %d %s\r\n", member.number, surname.c_str()) +
                            Format("Before: %.2f, After: %.2f\r\n", before, member.owed) + "\r\n";
  AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  unit.Commit();
}

}  // namespace ct
