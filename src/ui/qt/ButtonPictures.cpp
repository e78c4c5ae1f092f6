// The faces of the four large buttons on a 64 x 64 grid: a raised tile, and
// the same tile pushed in while the mouse holds it down.

#include <QPainter>

#include "ui/qt/CounterPictures.h"
#include "ui/qt/DrawingKit.h"

namespace ct::qt {
namespace {

const QColor kShirt(70, 130, 210);

void Tile(QPainter& p, const QColor& base, bool pressed) {
  const QRectF tile(1, 1, 62, 62);
  QLinearGradient face(0, 0, 0, 64);
  face.setColorAt(0, pressed ? base.darker(150) : base.lighter(135));
  face.setColorAt(1, pressed ? base.darker(110) : base.darker(130));
  p.setPen(QPen(QColor(0, 0, 0, 170), 1));
  p.setBrush(face);
  p.drawRoundedRect(tile, 9, 9);
  // Light from above: a rim fading down the sides, or, on a pushed tile, a
  // shadow there instead.
  QLinearGradient rim(0, 0, 0, 44);
  rim.setColorAt(0, pressed ? QColor(0, 0, 0, 130) : QColor(255, 255, 255, 170));
  rim.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(rim), 2));
  p.drawRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
}

void Rent(QPainter& p) {
  draw::Cassette(p, QRectF(6, 9, 40, 28));
  draw::Arrow(p, QPointF(14, 48), QPointF(58, 48), 9, QColor(40, 190, 70));
}

void Return(QPainter& p) {
  draw::Cassette(p, QRectF(18, 9, 40, 28));
  draw::Arrow(p, QPointF(56, 48), QPointF(6, 48), 9, QColor(245, 160, 30));
}

void NewMember(QPainter& p) {
  draw::Person(p, QRectF(8, 7, 38, 50), kShirt);
  draw::PlusBadge(p, QPointF(46, 44), 11, QColor(40, 170, 65));
}

void AmendMember(QPainter& p) {
  draw::Person(p, QRectF(6, 7, 38, 50), kShirt);
  draw::Pencil(p, QPointF(34, 54), QPointF(58, 24), 8);
}

struct Face {
  QColor tile;
  void (*paint)(QPainter&);
};
const Face kFaces[] = {
    {QColor(45, 95, 160), Rent},
    {QColor(45, 95, 160), Return},
    {QColor(40, 120, 120), NewMember},
    {QColor(40, 120, 120), AmendMember},
};

}  // namespace

QPixmap LargeButtonPicture(int button, bool pressed) {
  QPixmap picture(64, 64);
  picture.fill(Qt::black);
  if (button < 0 || button >= int(std::size(kFaces))) return picture;
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  Tile(p, kFaces[button].tile, pressed);
  if (pressed) p.translate(1.5, 1.5);
  kFaces[button].paint(p);
  return picture;
}

}  // namespace ct::qt
