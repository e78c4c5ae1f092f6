#pragma once
// A keyboard-wedge barcode scanner "types" the digits of a label and Enter
// within a few milliseconds of each other, faster than any hand. Watching the
// keys of one dialog, this tells such a burst from typing: the digits it left
// in a field are taken out again, its Enter presses no button, and the digits
// go to the dialog's scan handler instead. Slower keys are typing, untouched.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace ct::qt {

// The longest pause between two keys of a scanner's burst. Hands take well
// over 50 ms from a digit to the next key, Enter further still.
inline constexpr qint64 kScannerKeyGapMs = 30;

class ScannerBurst final : public QObject {
 public:
  // Watches the keys that reach `dialog`'s widgets; it belongs to the dialog.
  ScannerBurst(QWidget* dialog, std::function<void(const QString& digits)> scanned);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Begin(QWidget* receiver);

  QWidget* dialog_;
  std::function<void(const QString&)> scanned_;
  QElapsedTimer clock_;  // key gaps only, never the shop's time
  QString digits_;
  qint64 lastKey_ = 0;
  // The field the burst typed into, as it was before its first digit.
  QPointer<QLineEdit> field_;
  QString fieldText_;
  int fieldCursor_ = 0;
};

}  // namespace ct::qt
