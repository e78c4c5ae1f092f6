#pragma once
// Storing a member's photograph: from the clipboard, or from an image file
// when the clipboard holds none, stretched to 128 x 96 and kept as the
// member's m<number>.bmp beside the data.

namespace ct {

struct Shop;
class Ui;

inline constexpr int kPictureWidth = 128;
inline constexpr int kPictureHeight = 96;

void StoreMemberPicture(Shop& shop, Ui& ui);

}  // namespace ct
