#include "members/LostCard.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "members/MemberPicture.h"
#include "members/MemberQuestion.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The picture file is named after the number, so the new card gets a copy of
// the old one's; the stopped card keeps its own. A copy that fails leaves the
// new card without a picture, as the MEMBER dialog then reports.
void CopyPicture(Shop& shop, std::int32_t from, std::int32_t to) {
  std::error_code ec;
  std::filesystem::copy_file(shop.File(MemberPictureFile(from)), shop.File(MemberPictureFile(to)),
                             std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

void LostCard(Shop& shop, Ui& ui) {
  if (AskForMember(shop, ui) == 0) return;
  const Reply copy = ui.Message("Press Yes to copy to a new number.", "Card stopped. The record may still be listed.",
                                MessageButtons::YesNoCancel);
  if (copy == Reply::Cancel) return;
  MemberRecord& member = shop.members.current;
  member.category = kStoppedCardCategory;
  if (!WriteMember(shop, ui) || copy != Reply::Yes) return;
  if (member.transactionOpen != 0) {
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
  ui.Message(Format("New number: %d\r\nName: %s %s %s", member.number, title.c_str(),
                    std::string(TextOf(member.initial)).c_str(), surname.c_str()),
             "Card stopped. Record may still be listed.");
  if (!StoreNewRecord(shop, ui, shop.members)) return;
  if (member.hasPicture == 1) CopyPicture(shop, oldNumber, member.number);

  // Unlike the new member's, this count line always shows the deleted records.
  const RecordIndex& index = shop.members.index;
  shop.pane.AppendLine(Format("New member: %d %s %s", member.number, title.c_str(), surname.c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(Format("Member records: %d (%d deleted)", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
