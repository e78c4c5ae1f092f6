#include "ui/qt/ScannerBurst.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace ct::qt {

ScannerBurst::ScannerBurst(QWidget* dialog, std::function<void(const QString&)> scanned)
    : QObject(dialog), dialog_(dialog), scanned_(std::move(scanned)) {
  clock_.start();
  qApp->installEventFilter(this);
}

void ScannerBurst::Begin(QWidget* receiver) {
  digits_.clear();
  field_ = qobject_cast<QLineEdit*>(receiver);
  if (field_) {
    fieldText_ = field_->text();
    fieldCursor_ = field_->cursorPosition();
  }
}

bool ScannerBurst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // A key goes to the focus widget first, then to its parents while none
  // takes it: it is looked at once, on its first stop.
  QWidget* focus = QApplication::focusWidget();
  QWidget* receiver = focus ? focus : dialog_;
  if (watched != receiver || receiver->window() != dialog_) return false;

  const auto* key = static_cast<QKeyEvent*>(event);
  const qint64 now = clock_.elapsed();
  const bool inBurst = !digits_.isEmpty() && now - lastKey_ <= kScannerKeyGapMs;
  const QString text = key->text();
  const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9' &&
                     (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (digit) {
    if (!inBurst) Begin(receiver);
    digits_ += text;
    lastKey_ = now;
    return false;  // typed as usual until the Enter shows it was a scan
  }
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (!enter || !inBurst) {
    digits_.clear();
    return false;
  }
  if (field_) {
    field_->setText(fieldText_);
    field_->setCursorPosition(fieldCursor_);
  }
  const QString digits = digits_;
  digits_.clear();
  scanned_(digits);
  return true;
}

}  // namespace ct::qt
