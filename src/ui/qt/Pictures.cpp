/*
 * Paints the program's pictures with QPainter. The reel's measures are fractions of the size asked
 * for, so one routine serves the icon's four sizes and the reel in the desktop picture.
 */
#include "ui/qt/Pictures.h"

#include "ui/qt/DrawingKit.h"

#include <QPainter>
#include <QtMath>

namespace ct::qt {

QPixmap ProgramPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
  p.setPen(QPen(QColor(40, 40, 40), size / 24.0));
  p.setBrush(QColor(200, 30, 30));
  p.drawEllipse(outer);
  // Five windows round the hub, as on a reel.
  p.setBrush(QColor(250, 245, 230));
  const QPointF centre = outer.center();
  const double ring = size * 0.27;
  const double hole = size * 0.11;
  for (int i = 0; i < 5; ++i) {
    // Minus 90 degrees is the top, as y grows downwards, and 72 is a fifth of a circle: the
    // windows sit at -90, -18, 54, 126 and 198.
    const double angle = qDegreesToRadians(-90.0 + i * 72.0);
    const QPointF at(centre.x() + ring * qCos(angle), centre.y() + ring * qSin(angle));
    p.drawEllipse(at, hole, hole);
  }
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(centre, size * 0.06, size * 0.06);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramPicture(size));
  return icon;
}

QImage DesktopIconPicture(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawPixmap(QRectF(0, 0, size * 0.8, size * 0.8), ProgramPicture(size), QRectF(0, 0, size, size));
  // The cassette is drawn on the toolbar's 40 x 40 grid.
  p.scale(size / 40.0, size / 40.0);
  draw::Cassette(p, QRectF(13, 19, 26, 19));
  return image;
}

}  // namespace ct::qt
