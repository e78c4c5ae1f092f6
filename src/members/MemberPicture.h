#pragma once
// The member's picture in the dialogs that show a member (MEMBER, RENTAL):
// m<number>.bmp drawn stretched into a 128 x 96 frame at the top left.

#include <string>

namespace ct {

struct Shop;
struct DialogModel;
struct DialogControl;

inline constexpr int kMemberPictureFrame = 1401;

// The picture file of a member, in the data directory.
std::string MemberPictureFile(int memberNumber);

// Adds the frame for the current member. It shows the picture when the
// record's flag is set and the file is a bitmap that can be shown; otherwise
// the frame stays empty and, with the flag set, the pane says why.
DialogControl& ShowMemberPicture(Shop& shop, DialogModel& dialog, int frameId = kMemberPictureFrame);

}  // namespace ct
