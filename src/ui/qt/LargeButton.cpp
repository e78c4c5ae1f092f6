/*
 * Paints whichever of its two pictures matches the mouse state, while the inherited button class
 * handles the clicking.
 */
#include "ui/qt/LargeButton.h"

#include <QPainter>

namespace ct::qt {

LargeButton::LargeButton(int command, QPixmap normal, QPixmap pressed, QWidget* parent)
    : QAbstractButton(parent), command_(command), normal_(std::move(normal)), pressed_(std::move(pressed)) {
  // The command number also serves as the object name, by which the button can be found.
  setObjectName(QString::number(command));
  setFocusPolicy(Qt::NoFocus);
}

void LargeButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), isDown() ? pressed_ : normal_);
}

}  // namespace ct::qt
