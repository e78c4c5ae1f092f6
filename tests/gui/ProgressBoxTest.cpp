// The progress bar of long work: nothing for quick work, the bar once the work
// has run half a second, gone when it is done.

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <QtTest>

#include "ui/qt/ProgressBox.h"
#include "ui/qt/QtUi.h"

namespace {

ct::qt::ProgressBox* ShownBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<ct::qt::ProgressBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

}  // namespace

class ProgressBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void appearsOnlyForLongWorkAndGoesWhenDone() {
    QWidget window;
    window.show();
    ct::qt::QtUi ui(&window);
    ui.Progress("Backup: copying ct.cfg", 0, 6);
    QVERIFY(ShownBox() == nullptr);  // quick work never flashes a window
    QTest::qWait(600);
    ui.Progress("Backup: copying film.dat", 3, 6);
    ct::qt::ProgressBox* box = ShownBox();
    QVERIFY(box != nullptr);
    QCOMPARE(box->findChild<QLabel*>()->text(), QString("Backup: copying film.dat"));
    QCOMPARE(box->findChild<QProgressBar*>()->value(), 500);
    ui.Progress("Backup", 6, 6);
    QTRY_VERIFY(ShownBox() == nullptr);
  }
};

QTEST_MAIN(ProgressBoxTest)
#include "ProgressBoxTest.moc"
