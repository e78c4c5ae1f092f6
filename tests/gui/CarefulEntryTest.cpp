// Careful entry in the real window: a dialog that takes money lets no Enter
// through in its first half second, so keys typed ahead cannot pay unseen;
// a field refused for not holding a number gets the focus with its text
// selected.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "core/FixedText.h"
#include "records/StockRecord.h"
#include "returns/SettleOverdue.h"
#include "stock/StockDialog.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtUi.h"
#include "RefusedPress.h"

using namespace ct;

namespace {

// Enter as the clerk types it: to whatever holds the focus in the dialog.
void TypeEnter(QWidget* dialog) {
  QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
  QTest::keyClick(target, Qt::Key_Return);
}

}  // namespace

class CarefulEntryTest : public QObject {
  Q_OBJECT
 private slots:
  void enterTypedAheadDoesNotSettle_data() {
    QTest::addColumn<bool>("careful");
    QTest::newRow("careful entry") << true;
    QTest::newRow("original rules") << false;
  }

  void enterTypedAheadDoesNotSettle() {
    QFETCH(bool, careful);
    qt::QtUi ui(nullptr);
    MemberRecord member{};
    member.number = 4;
    SetText(member.surname, "GREEN");
    OverdueRows rows;
    rows.itemTexts[0] = "6, EAST END";
    rows.chargeTexts[0] = "6.00";
    SettlementValues values;
    values.totalDue = 24.0f;
    DialogModel dialog =
        SettlementDialog(member, rows, values, careful ? EntryRules::Careful : EntryRules::Original);

    bool openAfterEarlyEnter = false;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<qt::ModelDialog*>(QApplication::activeModalWidget());
      if (!shown) return;
      TypeEnter(shown);  // at once, as if typed ahead on the dialog before
      openAfterEarlyEnter = shown->isVisible() && dialog.IsOpen();
      if (!openAfterEarlyEnter) return;
      QTimer::singleShot(600, [shown] { TypeEnter(shown); });  // once the clerk has seen it
    });
    const int closedWith = ui.RunDialog(dialog);

    QCOMPARE(openAfterEarlyEnter, careful);
    QCOMPARE(closedWith, 1);  // FINISH: Enter works once the half second is over
  }

  void aFieldThatHoldsNoAmountComesBackSelected() {
    qt::QtUi ui(nullptr);
    StockRecord line{};
    line.number = 1;
    SetText(line.description, "POPCORN");
    line.cost = 0.30f;

    QString refusal, focused, selected;
    test::RefusePress(
        [](qt::ModelDialog& dialog) {
          auto* cost = qobject_cast<QLineEdit*>(dialog.control(1296));
          cost->selectAll();
          QTest::keyClicks(cost, "cheap");
        },
        1, &refusal,
        [&](qt::ModelDialog& dialog) {
          focused = dialog.focusWidget()->objectName();
          selected = qobject_cast<QLineEdit*>(dialog.control(1296))->selectedText();
        });
    const bool taken = RunStockDialog(ui, EntryRules::Careful, StockDialogMode::Amend, line);

    QVERIFY(!taken);
    QCOMPARE(refusal, QString("Please type an amount, for example 2.50."));
    QCOMPARE(focused, QString("1296"));
    QCOMPARE(selected, QString("cheap"));
    QCOMPARE(line.cost, 0.30f);  // Cancel afterwards: the line as it was
  }
};

QTEST_MAIN(CarefulEntryTest)
#include "CarefulEntryTest.moc"
