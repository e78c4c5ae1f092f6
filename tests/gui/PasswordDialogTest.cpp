// The password dialog in the window: Jumble writes four capitals into the
// field, OK with "ON" ticked keeps them and switches control on, and the
// eleven guarded commands then refuse even when run by number.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "shell/CommandViews.h"
#include "shell/Dispatch.h"
#include "shell/Passwords.h"
#include "shop/Shop.h"
#include "ui/qt/QtUi.h"

using namespace ct;

class PasswordDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void jumbleThenOkSwitchesControlOn() {
    QTemporaryDir dir;
    FixedClock clock(MakeReading(7, 3, 1998, 18, 0));
    Shop shop(dir.path().toStdString(), clock);
    std::memcpy(shop.config.password, "SHOP", 4);
    QString jumbled;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      dialog->findChild<QPushButton*>("2405")->click();
      jumbled = dialog->findChild<QLineEdit*>("1292")->text();
      dialog->findChild<QCheckBox*>("4010")->setChecked(true);
      dialog->grab().save(QDir::temp().filePath("cinetrove-password.png"));
      dialog->findChild<QPushButton*>("1")->click();
    });
    qt::QtUi ui(nullptr);
    PasswordControl(shop, ui);
    QVERIFY(QRegularExpression("^[A-Z]{4}$").match(jumbled).hasMatch());
    QCOMPARE(QString::fromLatin1(shop.config.password, 4), jumbled);
    QVERIFY(shop.passwordMode == PasswordMode::On);
    QVERIFY(shop.settings.GetBool(kPasswordControlSetting, false));

    // A refused command opens nothing: anything that opens is noted and closed.
    bool opened = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = true;
        modal->close();
      }
    });
    closer.start(10);
    for (int command : PasswordGreyedCommands()) RunCommand(shop, ui, command);
    QTest::qWait(30);
    QVERIFY(!opened);
  }
};

QTEST_MAIN(PasswordDialogTest)
#include "PasswordDialogTest.moc"
