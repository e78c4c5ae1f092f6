// The logo left of the message pane: the name in gold between two strips of film.

#include <QPainter>
#include <QPainterPath>

#include "ui/qt/CounterPictures.h"
#include "ui/qt/DrawingKit.h"

namespace ct::qt {

QPixmap LogoPicture() {
  QPixmap picture(130, 98);
  picture.fill(Qt::black);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  draw::FilmStrip(p, QRectF(0, 4, 130, 18), 6);
  draw::FilmStrip(p, QRectF(0, 76, 130, 18), 6);

  QFont font("DejaVu Serif Condensed");
  font.setStretch(QFont::SemiCondensed);
  font.setBold(true);
  font.setPixelSize(32);
  // The widest that fits, whatever serif face the machine has.
  while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance("Cinetrove") > 124)
    font.setPixelSize(font.pixelSize() - 1);
  QPainterPath name;
  const QFontMetrics metrics(font);
  const qreal x = (130 - metrics.horizontalAdvance("Cinetrove")) / 2.0;
  const qreal y = 49 + (metrics.ascent() - metrics.descent()) / 2.0;
  name.addText(QPointF(x, y), font, "Cinetrove");
  QLinearGradient gold(0, 36, 0, 62);
  gold.setColorAt(0, QColor(255, 240, 160));
  gold.setColorAt(0.5, QColor(240, 190, 60));
  gold.setColorAt(1, QColor(175, 110, 20));
  p.setPen(QPen(QColor(120, 20, 20), 1.2));
  p.setBrush(gold);
  p.drawPath(name);
  return picture;
}

}  // namespace ct::qt
