#pragma once
// GUI test support: a press the program refuses with a message box, and the
// dialog as it stands afterwards. Call before the command that opens the
// dialog: once it is up, `type` types into it and `button` is pressed; the
// message box that refuses it is read into `refusal` and answered OK; the
// dialog shown next (the same, or the one the command opens again) goes to
// `inspect` and is cancelled. Any other modal window is closed.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "ui/qt/ModelDialog.h"

namespace ct::test {

struct RefusedPress {
  std::function<void(qt::ModelDialog&)> type;
  int button = 1;
  QString* refusal = nullptr;
  std::function<void(qt::ModelDialog&)> inspect;
  bool pressed = false;
};

// One step on whatever modal window is up; the steps still to come hold the
// state, so it goes with the last.
inline void RefusedPressStep(const std::shared_ptr<RefusedPress>& press) {
  const auto next = [press] { RefusedPressStep(press); };
  QWidget* modal = QApplication::activeModalWidget();
  auto* dialog = qobject_cast<qt::ModelDialog*>(modal);
  if (!press->pressed && dialog) {
    press->pressed = true;
    press->type(*dialog);
    QTimer::singleShot(0, next);
    dialog->press(press->button);
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    *press->refusal = box->text();
    QTimer::singleShot(0, next);
    box->button(QMessageBox::Ok)->click();
  } else if (dialog) {
    press->inspect(*dialog);
    dialog->press(2);
  } else if (modal) {
    modal->close();
  }
}

inline void RefusePress(std::function<void(qt::ModelDialog&)> type, int button, QString* refusal,
                        std::function<void(qt::ModelDialog&)> inspect) {
  auto press = std::make_shared<RefusedPress>(RefusedPress{std::move(type), button, refusal, std::move(inspect)});
  QTimer::singleShot(0, [press] { RefusedPressStep(press); });
}

}  // namespace ct::test
