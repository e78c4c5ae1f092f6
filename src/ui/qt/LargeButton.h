#pragma once
// One of the four large owner-drawn buttons: its normal picture, and its
// pressed picture while the mouse holds it down, stretched to its size. It
// never takes the keyboard focus, so the main window's keys keep working.

#include <QAbstractButton>
#include <QPixmap>

namespace ct::qt {

class LargeButton : public QAbstractButton {
  Q_OBJECT
 public:
  LargeButton(int command, QPixmap normal, QPixmap pressed, QWidget* parent);
  int command() const { return command_; }
  QSize sizeHint() const override { return {64, 64}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int command_;
  QPixmap normal_;
  QPixmap pressed_;
};

}  // namespace ct::qt
