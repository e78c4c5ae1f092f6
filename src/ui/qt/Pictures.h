#pragma once
// The program's pictures, drawn here in code rather than taken from anywhere.

#include <QIcon>
#include <QPixmap>

namespace ct::qt {

// A film reel: the program's icon.
QPixmap ProgramPicture(int size);
QIcon ProgramIcon();

}  // namespace ct::qt
