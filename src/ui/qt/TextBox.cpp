/*
 * Sizes read-only texts and entry fields by the widest text they may have to show, and tells
 * whether a given text fits. Widths are measured from the font in use and not from a character
 * count alone, since letters differ in width. TextBox adds frame and padding when it works out its
 * size and takes the same amounts off when it tests or paints a text, so these sums must change
 * together.
 */
#include "ui/qt/TextBox.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ct::qt {
namespace {

constexpr int kDefaultChars = 12;  // a text whose dialog gave it no width
constexpr int kPadding = 3;        // inside the frame, each side
// QLineEdit keeps this much room each side of its text, inside the contents.
constexpr int kLineEditMargin = 2;

// On equal widths the first candidate stays, so a font whose digits are equally wide gives "0".
QChar WidestChar(const QFontMetrics& metrics, bool digits) {
  static const QString kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static const QString kDigits = "0123456789";
  const QString& kCandidates = digits ? kDigits : kCapitals;
  QChar widest = kCandidates[0];
  for (QChar c : kCandidates)
    if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest)) widest = c;
  return widest;
}

}  // namespace

QString WidestText(int chars, bool digits) {
  // Measured in the application's default font, whereas WidestTextWidth goes by the metrics it is
  // given. A negative count gives an empty text.
  return QString(std::max(chars, 0), WidestChar(QFontMetrics(QFont()), digits));
}

int WidestTextWidth(const QFontMetrics& metrics, int chars, bool digits) {
  return metrics.horizontalAdvance(QString(std::max(chars, 0), WidestChar(metrics, digits)));
}

void SizeFieldFor(QLineEdit* field, int chars, bool digits) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  const QFontMetrics metrics = field->fontMetrics();
  // Ten characters of 11 pixels ask for 110 + 4 + 2 = 116; the style then adds the frame around
  // that.
  const QSize contents(WidestTextWidth(metrics, chars, digits) + 2 * kLineEditMargin + 2, metrics.height());
  const QSize size = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field);
  field->setFixedWidth(size.width());
}

bool FieldShowsWhole(const QLineEdit* field, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  // The reverse of the sum in SizeFieldFor: the style takes off its frame, then the field's own
  // text margins and QLineEdit's inner margin go.
  const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                             .marginsRemoved(field->textMargins());
  return field->fontMetrics().horizontalAdvance(text) <= contents.width() - 2 * kLineEditMargin;
}

TextBox::TextBox(int chars, bool digits, QWidget* parent)
    : QFrame(parent), chars_(chars > 0 ? chars : kDefaultChars), digits_(digits) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Must follow setFrameStyle, because sizeHint counts the frame's width. Fixing the size keeps
  // later texts from changing the layout.
  setFixedSize(sizeHint());
}

void TextBox::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  // An empty tip removes the one left by an earlier, longer text.
  setToolTip(showsWhole(text) ? QString() : text);
  update();
}

bool TextBox::showsWhole(const QString& text) const {
  return fontMetrics().horizontalAdvance(text) <= contentsRect().width() - 2 * kPadding;
}

QSize TextBox::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const int frame = 2 * frameWidth();
  return {WidestTextWidth(metrics, chars_, digits_) + 2 * kPadding + frame, metrics.height() + 4 + frame};
}

void TextBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect().adjusted(kPadding, 0, -kPadding, 0);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // Cut to the same width that showsWhole tests, so a text is shortened here just when it has a
  // tool tip.
  painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text_, Qt::ElideRight, inside.width()));
}

}  // namespace ct::qt
