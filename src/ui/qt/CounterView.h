#pragma once
// The client area of the main window: black, the toolbar across the top, the
// message pane on the right three quarters, the four large buttons with the red
// frame round the selected one, and the logo. It holds the keyboard focus and
// hands every key of the key table on.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "shell/Keys.h"

namespace ct {
struct Shop;
}

namespace ct::qt {

class CounterToolBar;
class LargeButton;
class PaneView;

class CounterView : public QWidget {
  Q_OBJECT
 public:
  CounterView(const Shop& shop, QWidget* parent);

  CounterToolBar* toolBar() const { return toolBar_; }
  PaneView* pane() const { return pane_; }
  LargeButton* button(int index) const { return buttons_[std::size_t(index)]; }
  // A member picture drawn over the logo while it is being stored; a null
  // image shows the logo again. Painted at once: a command is running.
  void ShowPreview(const QImage& image);
  const QImage& preview() const { return preview_; }

 signals:
  void keyPressed(ct::Key key);
  void commandChosen(int command);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Shop& shop_;
  CounterToolBar* toolBar_;
  PaneView* pane_;
  std::array<LargeButton*, 4> buttons_{};
  QPixmap logo_;
  QImage preview_;
};

}  // namespace ct::qt
