#pragma once
// Small shapes the counter's pictures are made of, drawn with QPainter in the
// painter's own coordinates.

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace ct::qt::draw {

// A video cassette: black shell, white label, two reels behind a window.
void Cassette(QPainter& p, const QRectF& r);
// Head and shoulders.
void Person(QPainter& p, const QRectF& r, const QColor& shirt);
// A lens and its handle pointing down to the right.
void Magnifier(QPainter& p, const QPointF& centre, qreal radius);
// A sheet of paper with a folded corner and lines of text.
void Page(QPainter& p, const QRectF& r);
// A strip of film across r, sprocket holes along both edges.
void FilmStrip(QPainter& p, const QRectF& r, int frames);
// A round badge with a plus, or with a clock face.
void PlusBadge(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill);
void ClockBadge(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill);
// A thick arrow with a solid head at `to`.
void Arrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width, const QColor& fill);
// A pencil from its tip at `tip` back along the direction to `end`.
void Pencil(QPainter& p, const QPointF& tip, const QPointF& end, qreal width);
// A record card with a coloured heading band.
void Card(QPainter& p, const QRectF& r, const QColor& band);

}  // namespace ct::qt::draw
