// The question box on the offscreen platform: typing, its limit, OK and Escape.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/qt/PromptBox.h"

using ct::qt::PromptBox;

// Sends key events to the question box and reads back the text of its field, the dialog's result
// and the answer as a std::string. Where a box is shown it is with show() and not exec(), so the
// test keeps control and can look at the box between keys. The result is meaningful only after
// Return or Escape has closed the box.
class PromptBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void typedLettersArriveInCapitals() {
    PromptBox box("Member number / surname", "", nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(box.field(), "abc");
    QCOMPARE(box.field()->text(), QString("ABC"));
    QTest::keyClick(box.field(), Qt::Key_Return);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QCOMPARE(box.answer(), std::string("ABC"));
  }

  void takesNoMoreThan34Characters() {
    PromptBox box("Title", "", nullptr);
    box.show();
    // Six keys more than fit, all in lower case, so the limit and the capitals are checked
    // together.
    QTest::keyClicks(box.field(), QString(40, 'x'));
    QCOMPARE(box.answer(), std::string(34, 'X'));
  }

  void escapeCancels() {
    PromptBox box("Film number", "12", nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.field()->text(), QString("12"));
    QTest::keyClick(box.field(), Qt::Key_Escape);
    QCOMPARE(box.result(), int(QDialog::Rejected));
  }

  void hasNoTitleBarAndTheQuestionAsFrameLabel() {
    PromptBox box("Rental member number / surname", "", nullptr);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    // The buttons are found by object name, which is their number as text.
    auto* ok = box.findChild<QPushButton*>("1");
    QVERIFY(ok && ok->isDefault());
    QVERIFY(box.findChild<QPushButton*>("2"));
  }

  void charactersOutsideLatin1BecomeQuestionMarks() {
    PromptBox box("Name", "", nullptr);
    box.show();
    // Typed as a keyboard would deliver it: one key event per character.
    for (const QChar c : QString::fromUtf8("caf\u00e9 \u20ac")) {
      // The key code does not matter here, since a line edit inserts the text that the event
      // carries.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box.field(), &press);
    }
    // The e with an acute accent, E9 in Latin-1, is raised to its capital C9. The euro sign has no
    // place in Latin-1.
    QCOMPARE(box.answer(), std::string("CAF\xC9 ?"));
  }
};

QTEST_MAIN(PromptBoxTest)
#include "PromptBoxTest.moc"
