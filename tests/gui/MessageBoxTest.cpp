// The message box on the offscreen platform: Enter presses its first button,
// or the one a question names as its default, so a habit of pressing Enter
// takes the safe answer.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ui/qt/QtUi.h"

using namespace ct;

namespace {

// Presses Enter in the next message box.
void EnterInNextBox() {
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    if (box) QTest::keyClick(box, Qt::Key_Return);
  });
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void enterPressesTheDefaultButton() {
    qt::QtUi ui(nullptr);
    const struct {
      MessageButtons buttons;
      std::optional<Reply> enter;
      Reply expected;
    } cases[] = {
        {MessageButtons::YesNo, std::nullopt, Reply::Yes},
        {MessageButtons::YesNo, Reply::No, Reply::No},
        {MessageButtons::YesNo, Reply::Yes, Reply::Yes},
        {MessageButtons::OkCancel, Reply::Cancel, Reply::Cancel},
        {MessageButtons::YesNoCancel, Reply::No, Reply::No},
    };
    for (const auto& c : cases) {
      EnterInNextBox();
      const Reply reply = c.enter ? ui.MessageWithDefault("Rent anyway?", "Age check", c.buttons,
                                                          MessageIcon::Warning, *c.enter)
                                  : ui.Message("Rent anyway?", "Age check", c.buttons, MessageIcon::Warning);
      QCOMPARE(int(reply), int(c.expected));
    }
  }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
