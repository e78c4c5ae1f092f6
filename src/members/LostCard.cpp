#include "members/LostCard.h"

#include <string>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "members/MemberPicture.h"
#include "members/MemberLookup.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The picture file is named after the number, so the new card gets a copy of
// the old one's, with the card; the stopped card keeps its own. A picture that
// cannot be read leaves the new card without one, as the MEMBER dialog then reports.
void CopyPicture(Shop& shop, ChangeUnit& unit, std::int32_t from, std::int32_t to) {
  std::string picture;
  if (!ReadWholeFile(shop.File(MemberPictureFile(from)), picture)) return;
  unit.Replace(MemberPictureFile(to), picture, "Unable to write bitmap", "Problem");
}

}  // namespace

void LostCard(Shop& shop, Ui& ui) {
  if (AskForMember(shop, ui) == 0) return;
  const Reply copy = ui.Message("Press Yes to copy to a new number.", "Card stopped. The record may still be listed.",
                                MessageButtons::YesNoCancel);
  if (copy == Reply::Cancel) return;
  // The stopped card and its copy under the new number stand together; if
  // they cannot be stored the member found stays current, as the file holds it.
  ChangeUnit unit(shop, ui);
  MemberRecord& member = shop.members.current;
  member.category = kStoppedCardCategory;
  if (!WriteMember(shop, ui)) return;
  if (copy != Reply::Yes) {
    unit.Commit();
    return;
  }
  if (member.transactionOpen != 0) {
    unit.Commit();
    ui.Message("File cannot be copied", "Member is active");
    return;
  }

  // Everything else stays as on the old card: balance, history, dates, PIN,
  // family names and the picture flag.
  const std::int32_t oldNumber = member.number;
  member.number = LowestFreeNumber(shop.members.index);
  member.category = 1;
  const std::string title(TextOf(member.title));
  const std::string surname(TextOf(member.surname));
  if (!StoreNewRecord(shop, ui, shop.members)) {
    unit.Commit();  // the card is stopped all the same
    return;
  }
  if (member.hasPicture == 1) CopyPicture(shop, unit, oldNumber, member.number);
  if (!unit.Commit()) return;
  // The new number is given only once the copy stands: a number the file
  // refused must not go on a card.
  ui.Message(Format("New number: %d\r\nName: %s %s %s", member.number, title.c_str(),
                    std::string(TextOf(member.initial)).c_str(), surname.c_str()),
             "Card stopped. Record may still be listed.");

  // Unlike the new member's, this count line always shows the deleted records.
  const RecordIndex& index = shop.members.index;
  shop.pane.AppendLine(Format("New member: %d %s %s", member.number, title.c_str(), surname.c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(Format("Member records: %d (%d deleted)", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
