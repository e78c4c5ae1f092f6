#pragma once
// The message pane on screen: black text on white, the newest lines at the
// bottom after every append, scrolled by its own bar. It never takes the
// keyboard focus, so the main window's keys keep working.

#include <QWidget>

#include "shop/MessagePane.h"

class QScrollBar;

namespace ct::qt {

class PaneView : public QWidget, public PaneObserver {
  Q_OBJECT
 public:
  PaneView(const MessagePane& pane, QWidget* parent);
  void LineAppended(std::string_view line) override;
  const PaneScroll& scroll() const { return scroll_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void OnScrollAction(int action);
  void ScrollBy(PaneScroll::Request request, int position = 0);

  const MessagePane& pane_;
  PaneScroll scroll_;
  QScrollBar* bar_;
  int charWidth_;
};

}  // namespace ct::qt
