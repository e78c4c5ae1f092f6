#pragma once
// The counter screen: menus, the message pane on the right three quarters, the
// status bar, and every command handed to the shell.

#include <QMainWindow>

#include "platform/qt/QtUi.h"

namespace ct {
struct Shop;
}

namespace ct::qt {

class PaneView;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Shop& shop);
  ~MainWindow() override;

  Ui& ui() { return ui_; }
  PaneView* pane() const { return pane_; }
  // Runs a command as the menu does; closes the window when it asks to end.
  void Dispatch(int command);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void PlacePane();

  Shop& shop_;
  QtUi ui_;
  PaneView* pane_;
  bool shutDown_ = false;
};

}  // namespace ct::qt
