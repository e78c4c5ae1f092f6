/*
 * Paints the lines of a MessagePane and scrolls them, keeping the position in scroll_ and making
 * the bar follow it. An appended line merely asks for a repaint; paintEvent then moves to the
 * newest lines unless the user has scrolled away. Bar actions and wheel steps go through ScrollBy,
 * which repaints when the position moved. The pane is held by reference and must outlive the view.
 */
#include "ui/qt/PaneView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/qt/QtText.h"

namespace ct::qt {

PaneView::PaneView(const MessagePane& pane, QWidget* parent)
    : QWidget(parent), pane_(pane), bar_(new QScrollBar(Qt::Vertical, this)) {
  setObjectName("ClientWndProc");
  setFocusPolicy(Qt::NoFocus);
  bar_->setFocusPolicy(Qt::NoFocus);
  bar_->setTracking(true);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  charWidth_ = fontMetrics().averageCharWidth();
  connect(bar_, &QScrollBar::actionTriggered, this, &PaneView::OnScrollAction);
  // Letting go of the slider is not among the actions OnScrollAction receives, so the end of a
  // drag is reported from here.
  connect(bar_, &QScrollBar::sliderReleased, this, [this] { ScrollBy(PaneScroll::Request::EndTrack); });
}

void PaneView::LineAppended(std::string_view) { update(); }

void PaneView::resizeEvent(QResizeEvent*) {
  const int barWidth = bar_->sizeHint().width();
  bar_->setGeometry(width() - barWidth, 0, barWidth, height());
  // Has to come before the bar's settings, which are all read back from scroll_ for the new
  // height.
  scroll_.Resize(height(), fontMetrics().lineSpacing());
  bar_->setRange(0, scroll_.MaxTop());
  bar_->setPageStep(std::max(1, scroll_.VisibleRows()));
  bar_->setValue(scroll_.TopLine());
}

void PaneView::paintEvent(QPaintEvent* event) {
  if (!scroll_.ScrolledByUser()) {
    scroll_.SnapToEnd(pane_.LineCount());
    QSignalBlocker quiet(bar_);
    bar_->setValue(scroll_.TopLine());
  }
  QPainter painter(this);
  painter.setPen(Qt::black);
  const int lineHeight = scroll_.LineHeight();
  const int ascent = fontMetrics().ascent();
  const QRect area = event->rect();
  // Limits the drawing to rows touched by the damaged area. QRect's bottom() is the last pixel row
  // inside, hence the + 1 for an exclusive end.
  const auto [first, last] = scroll_.SlotsToDraw(area.top(), area.bottom() + 1);
  for (int slot = first; slot < last; ++slot) {
    if (slot >= pane_.LineCount()) break;
    // The top row of the pane always stays empty.
    const int y = lineHeight * (slot - scroll_.TopLine() + 1);
    painter.drawText(charWidth_, y + ascent, ToQt(pane_.Line(slot)));
  }
  scroll_.Painted();
}

void PaneView::OnScrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: ScrollBy(PaneScroll::Request::LineUp); break;
    case QAbstractSlider::SliderSingleStepAdd: ScrollBy(PaneScroll::Request::LineDown); break;
    case QAbstractSlider::SliderPageStepSub: ScrollBy(PaneScroll::Request::PageUp); break;
    case QAbstractSlider::SliderPageStepAdd: ScrollBy(PaneScroll::Request::PageDown); break;
    // Qt sends the action before value() changes, so the new place is read from sliderPosition().
    case QAbstractSlider::SliderMove: ScrollBy(PaneScroll::Request::Track, bar_->sliderPosition()); break;
    case QAbstractSlider::SliderToMinimum: ScrollBy(PaneScroll::Request::Top); break;
    case QAbstractSlider::SliderToMaximum: ScrollBy(PaneScroll::Request::Bottom); break;
    default: break;
  }
  // The bar shows the pane's position, not its own idea of it.
  bar_->setSliderPosition(scroll_.TopLine());
}

void PaneView::ScrollBy(PaneScroll::Request request, int position) {
  const int delta = scroll_.Scroll(request, position);
  if (delta == 0) return;
  {
    QSignalBlocker quiet(bar_);
    bar_->setValue(scroll_.TopLine());
  }
  repaint();
}

void PaneView::wheelEvent(QWheelEvent* event) {
  // A usual wheel notch is 120 units, which gives three lines; a positive angle scrolls up.
  const int steps = event->angleDelta().y() / 40;
  for (int i = 0; i < std::abs(steps); ++i)
    ScrollBy(steps > 0 ? PaneScroll::Request::LineUp : PaneScroll::Request::LineDown);
  event->accept();
}

}  // namespace ct::qt
