/*
 * Draws small pictures from plain shapes, sized in proportion to the rectangle, radius or width
 * the caller gives. Each shape saves the painter and restores it at the end, so its pens, brushes
 * and clip do not leak into the next one. Parts are painted back to front, later ones covering the
 * ends of earlier ones. Antialiasing is left to the caller, as LogoPicture does by setting the
 * render hint before it draws. Arrow and Pencil build their outlines from two helpers that step
 * along a line and sideways from it.
 */
#include "ui/qt/DrawingKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ct::qt::draw {
namespace {

const QColor kInk(30, 30, 30);

// The point `distance` away from `from` on the way to `to`. From (0,0) towards (3,4), a distance
// of 10 gives (6,8): the result may lie beyond `to`. When both points coincide there is no
// direction, and `from` comes back instead of a division by zero.
QPointF Along(const QPointF& from, const QPointF& to, qreal distance) {
  const QPointF d = to - from;
  const qreal length = std::hypot(d.x(), d.y());
  return length > 0 ? from + d * (distance / length) : from;
}

// An offset, not a point: a vector of length `distance` at right angles to the line. From (0,0) to
// (10,0) with a distance of 2 it is (0,2), which is downwards because y grows down. Coinciding
// points give a zero offset.
QPointF Normal(const QPointF& from, const QPointF& to, qreal distance) {
  const QPointF d = to - from;
  const qreal length = std::hypot(d.x(), d.y());
  return length > 0 ? QPointF(-d.y(), d.x()) * (distance / length) : QPointF();
}

}  // namespace

void Cassette(QPainter& p, const QRectF& r) {
  p.save();
  // Every fixed measure is a multiple of one 24th of the height. At a height of 48, u is 2, so the
  // corners have a radius of 5 and the label is 11 high.
  const qreal u = r.height() / 24.0;
  p.setPen(QPen(QColor(10, 10, 10), u));
  QLinearGradient shell(r.topLeft(), r.bottomLeft());
  shell.setColorAt(0, QColor(70, 70, 75));
  shell.setColorAt(1, QColor(25, 25, 28));
  p.setBrush(shell);
  p.drawRoundedRect(r, 2.5 * u, 2.5 * u);
  // The label across the top.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 240, 225));
  const QRectF label(r.left() + 2.5 * u, r.top() + 2.5 * u, r.width() - 5 * u, 5.5 * u);
  p.drawRoundedRect(label, u, u);
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(QRectF(label.left(), label.top() + label.height() * 0.62, label.width(), label.height() * 0.2));
  // The window with the two reels and the tape between them.
  const QRectF window(r.left() + r.width() * 0.22, r.top() + 10.5 * u, r.width() * 0.56, 8.5 * u);
  p.setBrush(QColor(120, 130, 140));
  p.drawRoundedRect(window, 1.5 * u, 1.5 * u);
  // A radius of 0.42 of the window's height makes each reel 84 percent as high as the window, so
  // it stays inside.
  const qreal reel = window.height() * 0.42;
  const QPointF left(window.left() + window.width() * 0.25, window.center().y());
  const QPointF right(window.left() + window.width() * 0.75, window.center().y());
  p.setBrush(QColor(60, 40, 30));
  // The tape runs from centre to centre and is drawn before the reels, which then hide its ends.
  p.drawRect(QRectF(left.x(), left.y() - reel * 0.55, right.x() - left.x(), reel * 1.1));
  for (const QPointF& at : {left, right}) {
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(at, reel, reel);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(at, reel * 0.45, reel * 0.45);
  }
  p.restore();
}

void Person(QPainter& p, const QRectF& r, const QColor& shirt) {
  p.save();
  const qreal w = r.width();
  const qreal h = r.height();
  // The outline never gets thinner than 1: a width of 44 gives 2, while a width of 11 would give
  // 0.5 and is raised.
  p.setPen(QPen(kInk, std::max<qreal>(1.0, w / 22.0)));
  // Shoulders: the lower half of an ellipse, cut flat at the bottom.
  QPainterPath body;
  const QRectF torso(r.left() + w * 0.05, r.top() + h * 0.52, w * 0.9, h * 0.9);
  body.moveTo(torso.left(), r.bottom());
  // Starting at 180 degrees, a sweep of -180 runs clockwise from the left, over the top, to the
  // right. At a height of 100 the ellipse's centre lies 97 down, so the sides drop the last 3
  // straight to the bottom edge.
  body.arcTo(torso, 180, -180);
  body.lineTo(torso.right(), r.bottom());
  body.closeSubpath();
  QLinearGradient cloth(r.topLeft(), r.bottomLeft());
  // The gradient starts at the middle of the rectangle; above that the lighter colour simply
  // continues.
  cloth.setColorAt(0.5, shirt.lighter(130));
  cloth.setColorAt(1, shirt);
  p.setBrush(cloth);
  p.drawPath(body);
  // Head.
  QRadialGradient skin(QPointF(r.left() + w * 0.45, r.top() + h * 0.2), w * 0.3);
  skin.setColorAt(0, QColor(255, 228, 200));
  skin.setColorAt(1, QColor(235, 185, 145));
  p.setBrush(skin);
  p.drawEllipse(QRectF(r.left() + w * 0.28, r.top(), w * 0.44, h * 0.5));
  p.restore();
}

void Magnifier(QPainter& p, const QPointF& centre, qreal radius) {
  p.save();
  // 0.68 on both axes is about 0.96 of the radius from the centre, so the handle starts just under
  // the rim, which is drawn over it afterwards. It ends about 2.1 radii out, so the caller needs
  // that much room at the lower right.
  const QPointF handleStart = centre + QPointF(radius, radius) * 0.68;
  const QPointF handleEnd = centre + QPointF(radius, radius) * 1.5;
  p.setPen(QPen(QColor(90, 55, 25), radius * 0.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(handleStart, handleEnd);
  QRadialGradient glass(centre - QPointF(radius, radius) * 0.3, radius * 1.2);
  // Alpha values below 255 let whatever was painted beneath the lens show through.
  glass.setColorAt(0, QColor(255, 255, 255, 230));
  glass.setColorAt(1, QColor(150, 200, 240, 170));
  p.setBrush(glass);
  p.setPen(QPen(QColor(50, 50, 60), radius * 0.28));
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Page(QPainter& p, const QRectF& r) {
  p.save();
  const qreal fold = r.width() * 0.3;
  QPainterPath sheet;
  sheet.moveTo(r.topLeft());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.bottomRight());
  sheet.lineTo(r.bottomLeft());
  sheet.closeSubpath();
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(QColor(215, 215, 215));
  // The turned-down corner is a triangle over the diagonal the sheet left open.
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  corner.closeSubpath();
  p.drawPath(corner);
  p.setPen(QPen(QColor(70, 110, 170), std::max<qreal>(1.0, r.height() / 22.0)));
  const qreal gap = r.height() / 7.0;
  // Five lines of text, from two sevenths to six sevenths of the height. With a height of 70 they
  // lie 20, 30, 40, 50 and 60 below the top; the last stops at the middle like the end of a
  // paragraph.
  for (int line = 2; line < 7; ++line) {
    const qreal y = r.top() + line * gap;
    const qreal right = line == 6 ? r.center().x() : r.right() - r.width() * 0.15;
    p.drawLine(QPointF(r.left() + r.width() * 0.15, y), QPointF(right, y));
  }
  p.restore();
}

void FilmStrip(QPainter& p, const QRectF& r, int frames) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(35, 35, 38));
  p.drawRect(r);
  // The top and bottom fifths carry the holes, and the pictures fill the space between. With a
  // height of 18, as in the logo, each edge is 3.6, a hole 1.98 and the pitch 3.96.
  const qreal edge = r.height() * 0.2;
  const qreal hole = edge * 0.55;
  const qreal pitch = hole * 2.0;
  p.setBrush(QColor(235, 235, 225));
  // The test uses the hole's right side, so a hole that would stick out of the strip is left off.
  for (qreal x = r.left() + pitch * 0.5; x + hole <= r.right(); x += pitch) {
    p.drawRoundedRect(QRectF(x, r.top() + (edge - hole) / 2, hole, hole), hole * 0.25, hole * 0.25);
    p.drawRoundedRect(QRectF(x, r.bottom() - edge + (edge - hole) / 2, hole, hole), hole * 0.25, hole * 0.25);
  }
  const qreal frameWidth = r.width() / frames;
  for (int f = 0; f < frames; ++f) {
    // Each picture takes 84 percent of its share, leaving 8 percent on either side. Neighbours are
    // therefore 16 percent of a share apart.
    const QRectF frame(r.left() + f * frameWidth + frameWidth * 0.08, r.top() + edge, frameWidth * 0.84,
                       r.height() - 2 * edge);
    QLinearGradient light(frame.topLeft(), frame.bottomRight());
    light.setColorAt(0, QColor(255, 220, 130));
    light.setColorAt(1, QColor(210, 120, 40));
    p.setBrush(light);
    p.drawRect(frame);
  }
  p.restore();
}

void PlusBadge(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill) {
  p.save();
  p.setPen(QPen(Qt::white, radius * 0.18));
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
  // Flat caps end the arms exactly at 0.55 of the radius, well inside the disc.
  p.setPen(QPen(Qt::white, radius * 0.42, Qt::SolidLine, Qt::FlatCap));
  const qreal arm = radius * 0.55;
  p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
  p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
  p.restore();
}

void ClockBadge(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill) {
  p.save();
  p.setPen(QPen(fill.darker(140), radius * 0.16));
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The white face covers 0.72 of the radius and leaves the rest as a coloured ring.
  p.drawEllipse(centre, radius * 0.72, radius * 0.72);
  p.setPen(QPen(kInk, radius * 0.16, Qt::SolidLine, Qt::RoundCap));
  // Negative y is up, so the long hand points to twelve and the shorter one a little past three.
  p.drawLine(centre, centre + QPointF(0, -radius * 0.52));
  p.drawLine(centre, centre + QPointF(radius * 0.4, radius * 0.1));
  p.restore();
}

void Arrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width, const QColor& fill) {
  p.save();
  const qreal head = width * 1.9;
  // The neck is measured back from the point. With a width of 10 the shaft is 10 thick and the
  // head 19 long and 22 wide. Along does not stop at `from`, so the two points should be more than
  // 1.9 widths apart for a shaft to remain.
  const QPointF neck = Along(to, from, head);
  const QPointF half = Normal(from, to, width / 2);
  const QPointF wing = Normal(from, to, width * 1.1);
  QPainterPath arrow;
  arrow.moveTo(from + half);
  arrow.lineTo(neck + half);
  arrow.lineTo(neck + wing);
  arrow.lineTo(to);
  arrow.lineTo(neck - wing);
  arrow.lineTo(neck - half);
  arrow.lineTo(from - half);
  arrow.closeSubpath();
  p.setPen(QPen(fill.darker(170), std::max<qreal>(1.0, width / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The shading runs across the arrow, from one wing's side to the other, whatever way it points.
  QLinearGradient shade(from + wing, from - wing);
  shade.setColorAt(0, fill.lighter(140));
  shade.setColorAt(1, fill);
  p.setBrush(shade);
  p.drawPath(arrow);
  p.restore();
}

void Pencil(QPainter& p, const QPointF& tip, const QPointF& end, qreal width) {
  p.save();
  // A width of 10 and a length of 100 give a point of 16, a body of 72 and a rubber of 12. The
  // three outlines share their corners, so they meet without gaps as long as the pencil is longer
  // than 2.8 widths.
  const QPointF wood = Along(tip, end, width * 1.6);
  const QPointF rubber = Along(end, tip, width * 1.2);
  const QPointF half = Normal(tip, end, width / 2);
  p.setPen(QPen(kInk, std::max<qreal>(1.0, width / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath body;
  body.moveTo(wood + half);
  body.lineTo(rubber + half);
  body.lineTo(rubber - half);
  body.lineTo(wood - half);
  body.closeSubpath();
  p.setBrush(QColor(250, 200, 40));
  p.drawPath(body);
  QPainterPath cap;
  cap.moveTo(rubber + half);
  cap.lineTo(end + half);
  cap.lineTo(end - half);
  cap.lineTo(rubber - half);
  cap.closeSubpath();
  p.setBrush(QColor(230, 120, 140));
  p.drawPath(cap);
  QPainterPath point;
  point.moveTo(wood + half);
  point.lineTo(tip);
  point.lineTo(wood - half);
  point.closeSubpath();
  p.setBrush(QColor(240, 215, 170));
  p.drawPath(point);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // The lead is a dot drawn last, over the wooden point.
  p.drawEllipse(tip, width * 0.18, width * 0.18);
  p.restore();
}

void Card(QPainter& p, const QRectF& r, const QColor& band) {
  p.save();
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(252, 250, 240));
  p.drawRoundedRect(r, r.height() * 0.1, r.height() * 0.1);
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  QPainterPath heading;
  heading.addRoundedRect(r, r.height() * 0.1, r.height() * 0.1);
  // The clip gives the square band the card's rounded top corners; restore() removes it again.
  p.setClipPath(heading);
  p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.22));
  p.restore();
}

}  // namespace ct::qt::draw
