/*
 * Paints the counter screen and turns mouse and keyboard input into signals. Toolbar and
 * large-button clicks both leave as commandChosen, and translated keys leave as keyPressed;
 * nothing here runs a command. The selected button is read from the shop at paint time, so whoever
 * changes it has to ask for an update before the red frame moves. Painting and resizing each
 * compute a CounterLayout from the current width, which keeps the frame and the buttons in step.
 */
#include "ui/qt/CounterView.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/qt/CounterPictures.h"
#include "ui/qt/CounterToolBar.h"
#include "ui/qt/KeyTranslation.h"
#include "ui/qt/LargeButton.h"
#include "ui/qt/PaneView.h"
#include "shell/CounterLayout.h"
#include "shell/LargeButtons.h"
#include "shop/Shop.h"

namespace ct::qt {
namespace {

const QColor kFrameRed(254, 0, 0);

QRect QRectOf(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// A stored member picture's own size, centred left of the pane just inside the logo.
PixelRect PreviewPlace(const CounterLayout& layout) { return {(layout.quarter - 128) / 2, 271, 128, 96}; }

}  // namespace

CounterView::CounterView(const Shop& shop, QWidget* parent)
    : QWidget(parent),
      shop_(shop),
      toolBar_(new CounterToolBar(this)),
      pane_(new PaneView(shop.pane, this)),
      logo_(LogoPicture()) {
  setObjectName("counter");
  // The large buttons refuse focus, so keys keep arriving here after a click on one.
  setFocusPolicy(Qt::StrongFocus);
  // Black is painted, not set in the palette, so the toolbar keeps its colours.
  setAttribute(Qt::WA_OpaquePaintEvent);

  for (int i = 0; i < kLargeButtons; ++i) {
    const int command = kLargeButtonCommands[i];
    auto* button = new LargeButton(command, LargeButtonPicture(i, false), LargeButtonPicture(i, true), this);
    button->setToolTip(kLargeButtonTips[i]);
    connect(button, &QAbstractButton::clicked, this, [this, command] { emit commandChosen(command); });
    buttons_[std::size_t(i)] = button;
  }
  connect(toolBar_, &CounterToolBar::commandChosen, this, &CounterView::commandChosen);
}

bool CounterView::event(QEvent* event) {
  // Tab moves the red frame, not the keyboard focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // QWidget::event would use Tab to move the focus before keyPressEvent saw it. Shift+Tab is
    // consumed too, although KeyOf has no name for it.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

void CounterView::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<Key> key = KeyOf(*event)) {
    emit keyPressed(*key);
    event->accept();
  } else {
    // The base class leaves the event unaccepted, so a parent may still use the key.
    QWidget::keyPressEvent(event);
  }
}

void CounterView::paintEvent(QPaintEvent*) {
  const CounterLayout layout(width());
  QPainter painter(this);
  // With WA_OpaquePaintEvent Qt clears nothing beforehand, so this fill must cover the whole area
  // first.
  painter.fillRect(rect(), Qt::black);
  painter.drawPixmap(QRectOf(layout.Logo()), logo_);
  if (!preview_.isNull()) painter.drawImage(QRectOf(PreviewPlace(layout)), preview_);
  // QPainter strokes one pixel beyond the rectangle's size, hence the - 1.
  const PixelRect frame = layout.Frame(shop_.selectedButton);
  painter.setPen(QPen(kFrameRed, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame.x, frame.y, frame.width - 1, frame.height - 1);
}

void CounterView::ShowPreview(const QImage& image) {
  preview_ = image;
  repaint(QRectOf(CounterLayout(width()).Logo()));
}

void CounterView::resizeEvent(QResizeEvent*) {
  const CounterLayout layout(width());
  const int top = toolBar_->sizeHint().height();
  toolBar_->setGeometry(0, 0, width(), top);
  // With a quarter of 256 and a width of 1024, the pane gets the remaining 768.
  pane_->setGeometry(layout.quarter, top, width() - layout.quarter, height() - top);
  for (int i = 0; i < kLargeButtons; ++i) buttons_[std::size_t(i)]->setGeometry(QRectOf(layout.Button(i)));
}

}  // namespace ct::qt
