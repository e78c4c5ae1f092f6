// Writes the desktop icon as PNG files, one per size, from the program's own
// pictures: render-icon DIR SIZE... makes DIR/SIZExSIZE/cinetrove.png.
// Run at build time on the offscreen platform.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/qt/Pictures.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: render-icon DIR SIZE...\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    const QString folder = QString("%1/%2x%2").arg(dir).arg(size);
    if (size < 16 || !QDir().mkpath(folder) || !ct::qt::DesktopIconPicture(size).save(folder + "/cinetrove.png")) {
      std::fprintf(stderr, "render-icon: cannot write the %s icon\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
