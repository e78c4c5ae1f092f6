// The nine toolbar pictures on a 40 x 40 grid.

#include <QPainter>
#include <QPainterPath>

#include "ui/qt/CounterPictures.h"
#include "ui/qt/DrawingKit.h"

namespace ct::qt {
namespace {

const QColor kGreen(40, 160, 60);
const QColor kRed(210, 45, 40);
const QColor kBlue(50, 100, 180);

// What is drawn later lies on top, here and in the pictures below, so the badge comes after the
// cassette.
void NewFilm(QPainter& p) {
  draw::Cassette(p, QRectF(2, 6, 32, 23));
  draw::PlusBadge(p, QPointF(30, 30), 8, kGreen);
}

void OverdueList(QPainter& p) {
  draw::Page(p, QRectF(5, 2, 25, 33));
  draw::ClockBadge(p, QPointF(29, 29), 9, kRed);
}

// Not a toolbar picture by itself but the ground for PrintOverdue. The paper reaches down to y =
// 15 and the body starts at 13, so the body must be drawn second to cover the paper's lower end.
void Printer(QPainter& p) {
  p.setPen(QPen(QColor(70, 70, 70), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(10, 3, 18, 12));  // the paper going in
  QLinearGradient body(0, 13, 0, 30);
  body.setColorAt(0, QColor(205, 205, 210));
  body.setColorAt(1, QColor(130, 130, 140));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(3, 13, 32, 15), 3, 3);
  p.setBrush(QColor(60, 60, 65));
  p.drawRect(QRectF(8, 24, 22, 3));
  p.setBrush(QColor(90, 220, 90));
  p.drawEllipse(QPointF(30, 17.5), 1.5, 1.5);
}

void PrintOverdue(QPainter& p) {
  Printer(p);
  // Starts at y = 25, over the dark slot at 24 to 27, so the page seems to come out of the
  // printer.
  draw::Page(p, QRectF(10, 25, 18, 13));
  draw::ClockBadge(p, QPointF(31, 31), 7.5, kRed);
}

void Camera(QPainter& p) {
  p.setPen(QPen(QColor(20, 20, 20), 1));
  QLinearGradient body(0, 10, 0, 33);
  body.setColorAt(0, QColor(95, 95, 105));
  body.setColorAt(1, QColor(35, 35, 40));
  p.setBrush(body);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(2, 11, 36, 22), 4, 4);
  shape.addRoundedRect(QRectF(12, 6, 14, 8), 2, 2);
  // The two rounded rectangles overlap between y = 11 and 14; simplified() merges them, so that
  // the outline has no edges crossing inside the camera.
  p.drawPath(shape.simplified());
  p.setBrush(QColor(250, 210, 60));
  p.drawRect(QRectF(29, 14, 6, 4));  // the flash
  p.setBrush(QColor(200, 200, 205));
  p.drawEllipse(QPointF(19, 22), 9, 9);
  // The gradient's centre lies 2 up and 2 left of the lens's, which puts the light on that side.
  // The glass has a radius of 6.5 inside a ring of 9, leaving 2.5 of the ring to be seen.
  QRadialGradient glass(QPointF(17, 20), 7);
  glass.setColorAt(0, QColor(110, 150, 220));
  glass.setColorAt(1, QColor(15, 25, 60));
  p.setBrush(glass);
  p.drawEllipse(QPointF(19, 22), 6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(16.5, 19.5), 1.8, 1.8);
}

void SpecialOffer(QPainter& p) {
  // Moves the origin to the middle of the grid, so the tag turns about its own centre. The turn is
  // not undone: nothing else is drawn with this painter afterwards.
  p.translate(20, 20);
  p.rotate(-40);
  QPainterPath tag;
  tag.moveTo(-16, 0);
  tag.lineTo(-8, -10);
  tag.lineTo(16, -10);
  tag.lineTo(16, 10);
  tag.lineTo(-8, 10);
  tag.closeSubpath();
  QLinearGradient fill(0, -10, 0, 10);
  fill.setColorAt(0, QColor(255, 170, 50));
  fill.setColorAt(1, QColor(225, 95, 20));
  p.setPen(QPen(QColor(150, 60, 10), 1));
  p.setBrush(fill);
  p.drawPath(tag);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(-8, 0), 2.2, 2.2);
  QFont font("DejaVu Sans");
  font.setBold(true);
  // A size in pixels fits the tag whatever the screen's resolution; one in points would change
  // with it.
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(-4, -10, 20, 20), Qt::AlignCenter, QString(QChar(0xA3)));
}

void FilmRecord(QPainter& p) {
  draw::Card(p, QRectF(2, 6, 36, 28), kBlue);
  draw::FilmStrip(p, QRectF(5, 15, 13, 16), 1);
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  // The last line ends at 29 instead of 34, like the short last line of a paragraph.
  for (int y : {18, 23, 28}) p.drawLine(QPointF(21, y), QPointF(y == 28 ? 29 : 34, y));
}

// The strip is turned between save and restore, so the magnifier after it is placed on the upright
// grid again.
void FilmSearch(QPainter& p) {
  p.save();
  p.translate(14, 16);
  p.rotate(-30);
  draw::FilmStrip(p, QRectF(-14, -8, 30, 16), 2);
  p.restore();
  draw::Magnifier(p, QPointF(24, 22), 8.5);
}

void MemberRecord(QPainter& p) {
  draw::Card(p, QRectF(2, 6, 36, 28), kBlue);
  draw::Person(p, QRectF(5, 14, 14, 17), QColor(60, 120, 200));
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  for (int y : {18, 23, 28}) p.drawLine(QPointF(22, y), QPointF(y == 28 ? 30 : 35, y));
}

void MemberSearch(QPainter& p) {
  draw::Person(p, QRectF(2, 3, 24, 33), QColor(60, 120, 200));
  draw::Magnifier(p, QPointF(26, 21), 8.5);
}

using Painter = void (*)(QPainter&);
// The place in this table is the index that ToolbarPicture takes, from 0 for NewFilm to 8 for
// MemberSearch, so changing the order changes which picture a caller gets.
constexpr Painter kPictures[] = {NewFilm, OverdueList, PrintOverdue, Camera, SpecialOffer,
                                 FilmRecord, FilmSearch, MemberRecord, MemberSearch};

}  // namespace

QPixmap ToolbarPicture(int index) {
  QPixmap picture(kToolbarPictureSize, kToolbarPictureSize);
  // A new pixmap's contents are undefined until filled. An index outside the table returns this
  // transparent picture, without a painter being made.
  picture.fill(Qt::transparent);
  if (index < 0 || index >= int(std::size(kPictures))) return picture;
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  kPictures[index](p);
  return picture;
}

}  // namespace ct::qt
