#pragma once
// The progress of long work (a backup, the alphabetical files, a file reset):
// a bar that appears only once the work has run for half a second, so quick
// work never flashes a window.

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace ct::qt {

class ProgressBox : public QDialog {
  Q_OBJECT
 public:
  explicit ProgressBox(QWidget* parent);
  void Report(const QString& what, long long done, long long total);

 private:
  QElapsedTimer started_;
  QLabel* what_;
  QProgressBar* bar_;
};

}  // namespace ct::qt
