// The NEW MEMBER form in the real window: letters become capitals while typing
// (except in the fee), every field keeps its limit, and Enter presses OK;
// under careful entry a fee that is not an amount keeps the form open.

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/Clock.h"
#include "core/FixedText.h"
#include "members/MemberForm.h"
#include "members/NewMember.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtUi.h"
#include "RefusedPress.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

using namespace ct;

class MemberFormTest : public QObject {
  Q_OBJECT
 private slots:
  void typingCapitalsLimitsAndEnter() {
    QTemporaryDir dir;
    FixedClock clock(MakeReading(7, 3, 1998, 9, 5));
    Shop shop(dir.path().toStdString(), clock);
    // The fee goes back as typed, by the original rules.
    shop.settings.SetBool(kCarefulEntrySetting, false);
    qt::QtUi ui(nullptr);

    QString formTitle, surnameShown, townShown, feeShown, numberShown, joinShown;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<qt::ModelDialog*>(QApplication::activeModalWidget());
      if (!form) {
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        return;
      }
      formTitle = form->windowTitle();
      auto field = [form](int id) { return qobject_cast<QLineEdit*>(form->control(id)); };
      numberShown = field(1134)->text();
      joinShown = field(1148)->text();
      QTest::keyClicks(field(1137), "smith-o'brien and a much longer name");
      field(1140)->selectAll();
      QTest::keyClicks(field(1140), "kingston upon thames");
      QTest::keyClicks(field(1145), QString(45, '4'));
      field(1220)->selectAll();
      QTest::keyClicks(field(1220), "5.00 cash");
      surnameShown = field(1137)->text();
      townShown = field(1140)->text();
      feeShown = field(1220)->text();
      QTest::keyClick(field(1220), Qt::Key_Return);
    });
    const MemberFormResult result = RunMemberForm(shop, ui, MemberFormMode::New);

    QCOMPARE(formTitle, QString("NEW MEMBER"));
    QCOMPARE(numberShown, QString("1"));
    QCOMPARE(joinShown, QString("07/03/1998"));
    QCOMPARE(surnameShown, QString("SMITH-O'BRIEN AND A MUCH LONG"));  // 29 characters
    QCOMPARE(townShown, QString("KINGSTON UPON THAME"));               // 19 of the field's 29
    QCOMPARE(feeShown, QString("5.00 cash"));                          // the fee keeps small letters
    QVERIFY(result.choice == MemberFormChoice::Ok);
    QCOMPARE(result.fee, std::string("5.00 cash"));
    const MemberRecord& member = shop.members.current;
    QCOMPARE(member.number, 1);
    QCOMPARE(std::string(TextOf(member.surname)), std::string("SMITH-O'BRIEN AND A MUCH LONG"));
    QCOMPARE(std::string(TextOf(member.creditCard)), std::string(39, '4'));
    QCOMPARE(member.category, 1);
  }

  // The form opens on the title; refused for its name, it comes back with
  // the name selected, ready to be typed over.
  void aRefusedNameBringsTheFormBackOnTheName() {
    QTemporaryDir dir;
    FixedClock clock(MakeReading(7, 3, 1998, 9, 5));
    Shop shop(dir.path().toStdString(), clock);
    qt::QtUi ui(nullptr);

    QString firstFocus, refusal, againFocus, againSelected;
    test::RefusePress(
        [&](qt::ModelDialog& form) {
          firstFocus = form.focusWidget()->objectName();
          QTest::keyClicks(form.control(1137), "a");
        },
        1, &refusal,
        [&](qt::ModelDialog& form) {
          againFocus = form.focusWidget()->objectName();
          againSelected = qobject_cast<QLineEdit*>(form.control(1137))->selectedText();
        });
    NewMember(shop, ui);

    QCOMPARE(firstFocus, QString("1135"));
    QCOMPARE(refusal, QString("The name must have at least two characters."));
    QCOMPARE(againFocus, QString("1137"));
    QCOMPARE(againSelected, QString("A"));
  }

  // Careful entry: a fee that is not an amount keeps the form open, the fee
  // selected, and nothing is taken.
  void aFeeThatIsNoAmountKeepsTheFormOpen() {
    QTemporaryDir dir;
    FixedClock clock(MakeReading(7, 3, 1998, 9, 5));
    Shop shop(dir.path().toStdString(), clock);
    qt::QtUi ui(nullptr);

    QString refusal, focused, selected;
    test::RefusePress(
        [](qt::ModelDialog& form) {
          auto* fee = qobject_cast<QLineEdit*>(form.control(kMembershipFeeField));
          fee->selectAll();
          QTest::keyClicks(fee, "five");
        },
        1, &refusal,
        [&](qt::ModelDialog& form) {
          focused = form.focusWidget()->objectName();
          selected = qobject_cast<QLineEdit*>(form.control(kMembershipFeeField))->selectedText();
        });
    const MemberFormResult result = RunMemberForm(shop, ui, MemberFormMode::New);

    QCOMPARE(refusal, QString("Please type an amount, for example 2.50."));
    QCOMPARE(focused, QString::number(kMembershipFeeField));
    QCOMPARE(selected, QString("five"));
    QVERIFY(result.choice == MemberFormChoice::Cancel);
  }
};

QTEST_MAIN(MemberFormTest)
#include "MemberFormTest.moc"
