// The generic dialog renderer: fields follow their rules, handlers run with
// the dialog open, Escape presses Cancel.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtUi.h"

using namespace ct;

class ModelDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void fieldsHandlersAndEscape() {
    qt::QtUi ui(nullptr);
    DialogModel model;
    model.resourceId = 806;
    model.caption = "RENTAL";
    model.AddField(1211, "Days", "3", 2, true);
    model.AddText(1222, "Total", "");
    model.AddCheckBox(1300, "Return all", true);
    int items = 0;
    model.AddButton(2402, "ITEM", false, [&](DialogModel& d, Ui&) {
      ++items;
      d.SetText(1222, "2.50");
      d.FindButton(2402)->visible = false;
    });
    model.AddButton(2, "Cancel");

    qt::ModelDialog dialog(model, ui, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("RENTAL"));
    auto* days = qobject_cast<QLineEdit*>(dialog.control(1211));
    QVERIFY(days);
    days->selectAll();
    QTest::keyClicks(days, "7ab");
    QCOMPARE(days->text(), QString("7A"));  // capitals, two characters at most

    QTest::mouseClick(dialog.button(2402), Qt::LeftButton);
    QCOMPARE(items, 1);
    QVERIFY(model.IsOpen());
    QCOMPARE(qobject_cast<QLabel*>(dialog.control(1222))->text(), QString("2.50"));
    QCOMPARE(model.Text(1211), std::string_view("7A"));
    QVERIFY(dialog.button(2402)->isHidden());

    qobject_cast<QCheckBox*>(dialog.control(1300))->setChecked(false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(model.closedWith, DialogModel::kCancel);
    QVERIFY(!model.Checked(1300));
  }
};

QTEST_MAIN(ModelDialogTest)
#include "ModelDialogTest.moc"
