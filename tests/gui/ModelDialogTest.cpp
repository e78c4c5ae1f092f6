// The generic dialog renderer: fields follow their rules, handlers run with
// the dialog open, tables put an item's controls on one row, sizes stay fixed,
// the focus goes where the layout says, Escape asks before throwing typing away.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/qt/Mnemonics.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtUi.h"
#include "ui/qt/TextBox.h"

using namespace ct;

namespace {

// Answers the next message box with `button`, keeping its text.
void AnswerNextBox(QMessageBox::StandardButton button, QString* text) {
  QTimer::singleShot(0, [button, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *text = box->text();
    box->button(button)->click();
  });
}

DialogModel ReturnLike() {
  DialogModel model;
  model.resourceId = 809;
  model.caption = "RETURN";
  model.AddText(1250, "Member", "12", 10);
  for (int row = 0; row < 3; ++row) {
    model.AddText(1230 + row, "Item", row == 0 ? "5, A FILM" : "", 46);
    model.AddCheckBox(4000 + row, "Return", false).visible = row == 0;
  }
  model.AddField(1211, "Days", "3", 2, true);
  model.layout.Rows("Member", {1250});
  model.layout.Table("Films", {"Item", "Return"}, {{1230, 4000}, {1231, 4001}, {1232, 4002}});
  model.layout.Rows({}, {1211});
  model.layout.focus = 1211;
  model.AddButton(1, "Return", true);
  model.AddButton(2, "Cancel");
  return model;
}

}  // namespace

class ModelDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void fieldsHandlersAndEscape() {
    qt::QtUi ui(nullptr);
    DialogModel model;
    model.resourceId = 806;
    model.caption = "RENTAL";
    model.AddField(1211, "Days", "3", 2, true);
    model.AddText(1222, "Total", "", 8);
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
    QCOMPARE(QApplication::focusWidget(), days);  // the first field, without a layout naming one
    days->selectAll();
    QTest::keyClicks(days, "7ab");
    QCOMPARE(days->text(), QString("7A"));  // capitals, two characters at most

    const QSize before = dialog.size();
    QTest::mouseClick(dialog.button(2402), Qt::LeftButton);
    QCOMPARE(items, 1);
    QVERIFY(model.IsOpen());
    QCOMPARE(qobject_cast<qt::TextBox*>(dialog.control(1222))->text(), QString("2.50"));
    QCOMPARE(model.Text(1211), std::string_view("7A"));
    QVERIFY(dialog.button(2402)->isHidden());
    QCOMPARE(dialog.size(), before);  // a button that goes keeps its place

    // Escape after typing asks first; No keeps the dialog open, Yes cancels.
    qobject_cast<QCheckBox*>(dialog.control(1300))->setChecked(false);
    QString asked;
    AnswerNextBox(QMessageBox::No, &asked);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(asked, QString("Discard what was typed?"));
    QVERIFY(model.IsOpen());
    AnswerNextBox(QMessageBox::Yes, &asked);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(model.closedWith, DialogModel::kCancel);
    QVERIFY(!model.Checked(1300));
  }

  void escapeOnUntouchedDialogAndCancelButtonCloseAtOnce() {
    qt::QtUi ui(nullptr);
    DialogModel untouched = ReturnLike();
    {
      qt::ModelDialog dialog(untouched, ui, nullptr);
      dialog.show();
      QTest::keyClick(&dialog, Qt::Key_Escape);
      QCOMPARE(untouched.closedWith, DialogModel::kCancel);
    }
    DialogModel typed = ReturnLike();
    qt::ModelDialog dialog(typed, ui, nullptr);
    dialog.show();
    QTest::keyClicks(dialog.control(1211), "9");
    QVERIFY(dialog.changed());
    QTest::mouseClick(dialog.button(2), Qt::LeftButton);
    QCOMPARE(typed.closedWith, DialogModel::kCancel);
  }

  void aHandlerThatRefusesPutsTheCursorOnTheFieldAtFault() {
    qt::QtUi ui(nullptr);
    DialogModel model;
    model.AddField(3004, "Folder", "/NO/SUCH", 80, false);
    model.AddField(3005, "Name", "", 10, false);
    model.layout.focus = 3005;
    model.AddButton(1, "OK", true, [](DialogModel& d, Ui&) { d.layout.FocusAtFault(3004); });
    qt::ModelDialog dialog(model, ui, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.control(3005));
    dialog.press(1);
    QCOMPARE(dialog.focusWidget(), dialog.control(3004));
    QCOMPARE(qobject_cast<QLineEdit*>(dialog.control(3004))->selectedText(), QString("/NO/SUCH"));
  }

  void tableRowsHeadingsFocusAndMnemonics() {
    qt::QtUi ui(nullptr);
    DialogModel model = ReturnLike();
    qt::ModelDialog dialog(model, ui, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.control(1211));  // the layout's focus

    // Each row's tick box sits level with its item, right of it.
    for (int row = 0; row < 3; ++row) {
      const QRect item(dialog.control(1230 + row)->mapTo(&dialog, QPoint()), dialog.control(1230 + row)->size());
      const QRect tick(dialog.control(4000 + row)->mapTo(&dialog, QPoint()), dialog.control(4000 + row)->size());
      QVERIFY(tick.left() > item.right());
      QVERIFY(tick.top() < item.bottom() && tick.bottom() > item.top());
    }
    // Hidden rows keep their place, so the dialog does not change with the films.
    QVERIFY(dialog.control(4001)->isHidden());
    QVERIFY(dialog.control(1232)->y() > dialog.control(1230)->y());

    QCOMPARE(dialog.button(1)->text(), QString("&Return"));
    QCOMPARE(dialog.button(2)->text(), QString("&Cancel"));
    // Letters taken go to the next free one; an "&" of the text stays a character.
    QString taken = "rc";
    QCOMPARE(qt::WithMnemonic("Reset", taken), QString("R&eset"));
    QCOMPARE(qt::WithMnemonic("Save & close", taken), QString("&Save && close"));
    QCOMPARE(qt::WithMnemonic("C", taken), QString("C"));
    QCOMPARE(qobject_cast<QLabel*>(dialog.label(1250))->text(), QString("Member"));

    // Tab follows the reading order: the tick boxes row by row, the field, the buttons.
    const std::vector<QWidget*> expected = {dialog.control(4000), dialog.control(4001), dialog.control(4002),
                                            dialog.control(1211), dialog.button(1), dialog.button(2)};
    QVERIFY(dialog.tabOrder() == expected);
    QWidget* next = dialog.control(4000);
    for (std::size_t i = 1; i < expected.size(); ++i) {
      do next = next->nextInFocusChain();
      while (!(next->focusPolicy() & Qt::TabFocus) || next == &dialog);
      QCOMPARE(next, expected[i]);
    }
  }

  void fieldsKeepTheirSizeAndShowLongTextFromItsStart() {
    qt::QtUi ui(nullptr);
    DialogModel empty = ReturnLike();
    DialogModel full = ReturnLike();
    full.SetText(1230, std::string(46, 'W'));
    full.SetText(1250, "1234567890");
    qt::ModelDialog a(empty, ui, nullptr);
    qt::ModelDialog b(full, ui, nullptr);
    a.show();
    b.show();
    QCOMPARE(a.size(), b.size());
    auto* item = qobject_cast<qt::TextBox*>(b.control(1230));
    QVERIFY(item->showsWhole(qt::WidestText(46)));
    QVERIFY(item->toolTip().isEmpty());
    item->setText(qt::WidestText(60));
    QCOMPARE(item->toolTip(), qt::WidestText(60));  // too long: cut, whole in the tip

    DialogModel road;
    road.AddField(1134, "Number", "12", 19, true);
    road.AddField(1138, "Road", "12 A VERY LONG ROAD NAME HERE", 29, true);
    qt::ModelDialog shown(road, ui, nullptr);
    shown.show();
    auto* field = qobject_cast<QLineEdit*>(shown.control(1138));
    QVERIFY(qt::FieldShowsWhole(field, qt::WidestText(29)));
    QCOMPARE(field->cursorPosition(), 0);
  }
};

QTEST_MAIN(ModelDialogTest)
#include "ModelDialogTest.moc"
