#include "members/StoreMemberPicture.h"

#include <optional>
#include <string>

#include "core/FixedText.h"
#include "core/Latin1.h"
#include "data/ChangeUnit.h"
#include "data/RecordLookup.h"
#include "data/RecordStore.h"
#include "members/MemberPicture.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Most shops have the photo on disk rather than on the clipboard: with an
// empty clipboard the clerk may pick a file instead.
std::optional<std::string> TakePicture(Shop& shop, Ui& ui) {
  if (ui.ClipboardHasPicture()) {
    if (std::optional<std::string> picture = ui.ClipboardPicture(kPictureWidth, kPictureHeight)) return picture;
  } else if (const std::optional<std::filesystem::path> file = ui.ChoosePictureFile()) {
    if (std::optional<std::string> picture = ui.PictureFromFile(shop.dataDir / *file, kPictureWidth, kPictureHeight))
      return picture;
    ui.Message(Format("%s holds no picture that can be read", Latin1FromUtf8(file->filename().string()).c_str()), "Problem",
               MessageButtons::Ok);
    return std::nullopt;
  }
  ui.Message("No bitmap in the clipboard", "Problem", MessageButtons::Ok);
  return std::nullopt;
}

// Everything after the preview; the caller puts the logo back whatever happens.
void StoreShownPicture(Shop& shop, Ui& ui, const std::string& picture) {
  if (AskForRecord(shop, ui, shop.members, "Add image to member number:", false, "1") <= 0) return;
  MemberRecord& member = shop.members.current;
  const std::string caption = Format("Member: %d %s", member.number, std::string(TextOf(member.surname)).c_str());
  if (ui.Message("Save picture?", caption, MessageButtons::OkCancel) != Reply::Ok) return;
  // The picture and the record that points to it are stored together: a
  // failed store keeps the old picture and the old record.
  ChangeUnit unit(shop, ui);
  unit.Replace(MemberPictureFile(member.number), picture, "Unable to open bitmap file", "Problem");
  member.hasPicture = 1;
  if (!WriteMember(shop, ui) || !unit.Commit()) return;
  shop.pane.AppendLine(Format("Image added to member %d", member.number));
  shop.pane.AppendLine(Format("File size: %d", static_cast<int>(picture.size())));
  shop.pane.AppendLine("  ");
}

}  // namespace

void StoreMemberPicture(Shop& shop, Ui& ui) {
  const std::optional<std::string> picture = TakePicture(shop, ui);
  if (!picture) return;
  ui.ShowCounterPreview(*picture);
  StoreShownPicture(shop, ui, *picture);
  ui.ShowCounterPreview({});
}

}  // namespace ct
