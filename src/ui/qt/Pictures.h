#pragma once
// The program's pictures, drawn here in code rather than taken from anywhere.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace ct::qt {

// A film reel: the program's icon.
QPixmap ProgramPicture(int size);
QIcon ProgramIcon();
// The icon of the desktop's menus, size x size: the reel with the toolbar's
// cassette in front of it.
QImage DesktopIconPicture(int size);

}  // namespace ct::qt
