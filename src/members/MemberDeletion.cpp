#include "members/MemberDeletion.h"

#include <cstdint>
#include <string>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/OperationsLog.h"
#include "data/RecordDeletion.h"
#include "members/MemberLookup.h"
#include "platform/Ui.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/RecordCountLine.h"
#include "shop/ClockTexts.h"

namespace ct {

void DeleteMember(Shop& shop, Ui& ui) {
  if (AskForMember(shop, ui) == 0) return;
  const MemberRecord& member = shop.members.current;
  const std::int32_t number = member.number;
  const std::string surname(TextOf(member.surname));
  // A balance owed does not keep a member; items on hire do.
  if (member.transactionOpen != 0) {
    ui.Message("Unable to delete", "Member is active");
    return;
  }
  if (ui.Message("Are you sure?", Format("%d Name: %s", number, surname.c_str()), MessageButtons::OkCancel) !=
      Reply::Ok)
    return;
  // The deletion and its log entry stand together; a log that cannot be
  // opened loses only the entry, as it always has.
  ChangeUnit unit(shop, ui);
  if (!DeleteCurrentRecord(shop, ui, shop.members)) return;

  const std::string stamp = TimeStamp(shop);
  const std::string entry = Format("\r\nMember %d, %s deleted.  Date: %c%c:%c%c %s\r\n", number, surname.c_str(),
                                   stamp[0], stamp[1], stamp[3], stamp[4], stamp.substr(5).c_str());
  const bool logged = AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  if (!unit.Commit() || !logged) return;

  const RecordIndex& index = shop.members.index;
  shop.pane.AppendLine(Format("Member deleted: %d %s", number, surname.c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(RecordCountLine("Member", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
