/*
 * Names a member's bitmap and adds its frame to a dialog, probing the file first so that a failure
 * is reported in the pane.
 */
#include "members/MemberPicture.h"

#include "core/BitmapFile.h"
#include "core/FixedText.h"
#include "platform/DialogModel.h"
#include "shop/Shop.h"

namespace ct {

std::string MemberPictureFile(int memberNumber) { return Format("m%d.bmp", memberNumber); }

DialogControl& ShowMemberPicture(Shop& shop, DialogModel& dialog, int frameId) {
  const MemberRecord& member = shop.members.current;
  // Stays empty unless the probe succeeds; the frame is added either way, so callers always get a
  // control back.
  std::string shown;
  if (member.hasPicture == 1) {
    const std::string file = MemberPictureFile(member.number);
    // The probe needs the full path, while the frame is given the bare name.
    switch (ProbeBitmapFile(shop.File(file)).check) {
      case BitmapCheck::NotOpened: shop.pane.AppendLine("Unable to open bitmap"); break;
      case BitmapCheck::NotABitmap: shop.pane.AppendLine("Unable to get bitmap"); break;
      case BitmapCheck::Readable: shown = file; break;
    }
  }
  // The front ends draw the file named relative to the data directory, their
  // working directory.
  return dialog.AddPicture(frameId, shown, 10, 10, 128, 96);
}

}  // namespace ct
