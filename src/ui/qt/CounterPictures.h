#pragma once
// The pictures of the counter screen, drawn here in code rather than taken
// from anywhere: the toolbar's nine, the large buttons' normal and pressed
// faces, and the logo.

#include <QPixmap>

namespace ct::qt {

constexpr int kToolbarPictureSize = 40;

// Picture `index` of the toolbar strip, 0 to 8 in the toolbar's order.
QPixmap ToolbarPicture(int index);
// Large button 0 rent, 1 return, 2 new member, 3 amend member; 64 x 64.
QPixmap LargeButtonPicture(int button, bool pressed);
// 130 x 98: the name with a film strip above and below.
QPixmap LogoPicture();

}  // namespace ct::qt
