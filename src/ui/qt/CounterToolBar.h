#pragma once
// The toolbar: nine picture buttons with their tool tips, and the list of
// reservation days.

#include <QToolBar>
#include <string>
#include <vector>

class QComboBox;

namespace ct::qt {

class CounterToolBar : public QToolBar {
  Q_OBJECT
 public:
  explicit CounterToolBar(QWidget* parent);

  void SetDays(const std::vector<std::string>& days);
  QComboBox* dayList() const { return dayList_; }
  // The button of a toolbar command, or nothing.
  QWidget* Button(int command) const;

 signals:
  void commandChosen(int command);
  // The operator confirmed a day: its entry, the number of days from today.
  void dayChosen(int entry);

 private:
  QComboBox* dayList_;
};

}  // namespace ct::qt
