#pragma once
// The counter screen: the menu bar, the client area with its toolbar, large
// buttons and message pane, the status bar with the menu help, and the six hot
// keys. Every command, key and day choice goes to the shell.

#include <QMainWindow>

#include "ui/qt/QtUi.h"
#include "shell/Keys.h"

class QLabel;

namespace ct {
struct Shop;
}

namespace ct::qt {

class CommandMenus;
class CounterView;
class PaneView;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Shop& shop);
  ~MainWindow() override;

  // The start-up of the shell, then the day list; false when the program must
  // end at once.
  bool Start(std::string_view commandLine);
  // The 28 days of the reservation book, counted from the start-up day.
  void FillDayList();

  Ui& ui() { return ui_; }
  PaneView* pane() const;
  CounterView* counter() const { return counter_; }
  CommandMenus* menus() const { return menus_; }
  QString statusText() const;

  // Runs a command as the menu does; closes the window when it asks to end.
  void Dispatch(int command);

 signals:
  // Each command of the menu, toolbar or a large button, and each day chosen,
  // as the window hands it to the shell.
  void commandRun(int command);
  void dayChosen(int entry);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddHotKeys();
  void OnKey(Key key);
  void OnDay(int entry);
  void AfterShellCall();
  void ShowMenuHelp(const QString& text);

  Shop& shop_;
  QtUi ui_;
  CounterView* counter_;
  CommandMenus* menus_;
  QLabel* status_;
  bool shutDown_ = false;
};

}  // namespace ct::qt
