// Names of folders and files typed in the window reach the file system as it
// spells them (UTF-8), while the shop's own texts stay Latin-1: a backup, an
// export and the PDF folder all find "Sauvegarde été", and a name beyond
// Latin-1 as well.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "shop/CommandNumbers.h"
#include "shop/PrintRouteSetting.h"
#include "shop/Settings.h"
#include "shop/Shop.h"
#include "ui/qt/MainWindow.h"

using namespace ct;

namespace {

struct Counter {
  QString folder;
  QTemporaryDir dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop{dir.path().toStdString(), clock};
  std::unique_ptr<qt::MainWindow> window;

  explicit Counter(QString name) : folder(std::move(name)) {
    shop.startUpTime = clock.Now();
    for (const char* name : {"film.dat", "member.dat", "mans.dat", "resn.dat", "bun4.dat"})
      std::ofstream(shop.File(name), std::ios::binary);
    QDir(dir.path()).mkdir(folder);
    window = std::make_unique<qt::MainWindow>(shop);
    window->show();
  }
  QString InFolder(const QString& name) const { return Path() + "/" + name; }
  QString Path() const { return dir.path() + "/" + folder; }
};

// The modal windows the command brings up, each answered in turn by a step
// that gets the window; the steps left when the command returns are dropped.
void Answer(std::vector<std::function<void(QWidget*)>> steps, const std::function<void()>& command) {
  struct Pending {
    std::vector<std::function<void(QWidget*)>> steps;
    bool done = false;
  };
  auto pending = std::make_shared<Pending>(Pending{std::move(steps)});
  auto next = std::make_shared<std::function<void()>>();
  *next = [pending, weak = std::weak_ptr<std::function<void()>>(next)] {
    if (pending->done || pending->steps.empty()) return;
    // Looked for again first: a step may open the next window and wait in it.
    if (const auto again = weak.lock()) QTimer::singleShot(10, *again);
    if (QWidget* modal = QApplication::activeModalWidget()) {
      const auto step = pending->steps.front();
      pending->steps.erase(pending->steps.begin());
      step(modal);
    }
  };
  QTimer::singleShot(0, *next);
  command();
  pending->done = true;
}

// As a keyboard delivers it: one key event per character (QTest's key clicks
// take ASCII only).
void Type(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

// Types `name` over the question box's answer and presses OK, keeping what it offered.
std::function<void(QWidget*)> TypeName(const QString& name, QString* offered = nullptr) {
  return [name, offered](QWidget* modal) {
    auto* field = modal->findChild<QLineEdit*>("1101");
    if (!field) {
      modal->close();
      return;
    }
    if (offered) *offered = field->text();
    field->selectAll();
    Type(field, name);
    QTest::keyClick(field, Qt::Key_Return);
  };
}

std::function<void(QWidget*)> PressOk(QString* text) {
  return [text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      modal->close();
      return;
    }
    *text = box->text();
    box->button(QMessageBox::Ok)->click();
  };
}

void FolderNames() {
  QTest::addColumn<QString>("folder");
  QTest::newRow("Latin-1 letters") << QString::fromUtf8("Sauvegarde \u00e9t\u00e9");
  QTest::newRow("beyond Latin-1") << QString::fromUtf8("Sauvegarde \u00e9t\u00e9 \u20ac");
}

}  // namespace

class TypedNamesTest : public QObject {
  Q_OBJECT
 private slots:
  void aBackupGoesIntoTheFolderTypedAndIsOfferedItNextTime_data() { FolderNames(); }
  void aBackupGoesIntoTheFolderTypedAndIsOfferedItNextTime() {
    QFETCH(QString, folder);
    Counter t(folder);
    QString message;
    Answer({TypeName(t.Path()), PressOk(&message)}, [&] { t.window->Dispatch(command::kBackup); });
    QCOMPARE(message, QString("Complete"));
    QVERIFY(QFile::exists(t.InFolder("ct.cfg")));
    QVERIFY(QFile::exists(t.InFolder("bun4.dat")));

    QString offered;
    Answer({TypeName(t.Path(), &offered), PressOk(&message)},
           [&] { t.window->Dispatch(command::kBackup); });
    QCOMPARE(offered, t.Path());
  }

  void anExportWritesIntoTheFolderTyped_data() { FolderNames(); }
  void anExportWritesIntoTheFolderTyped() {
    QFETCH(QString, folder);
    Counter t(folder);
    QString message;
    Answer({TypeName(folder + "/FILM.TXT"), TypeName(folder + "/MEMBER.TXT"), PressOk(&message)},
           [&] { t.window->Dispatch(command::kExport); });
    QCOMPARE(message, QString("Complete."));
    QVERIFY(QFile::exists(t.InFolder("FILM.TXT")));
    QVERIFY(QFile::exists(t.InFolder("MEMBER.TXT")));
  }

  void printSetupTakesTheFolderTyped_data() { FolderNames(); }
  void printSetupTakesTheFolderTyped() {
    QFETCH(QString, folder);
    Counter t(folder);
    QString refused = "(none)";
    Answer({[folder](QWidget* dialog) {
              auto* pdf = dialog->findChild<QRadioButton*>("3003");
              auto* field = dialog->findChild<QLineEdit*>("3004");
              auto* ok = dialog->findChild<QPushButton*>("1");
              if (!pdf || !field || !ok) {
                dialog->close();
                return;
              }
              pdf->setChecked(true);
              field->setFocus();
              Type(field, folder);
              ok->click();
            },
            PressOk(&refused), [](QWidget* dialog) { static_cast<QDialog*>(dialog)->done(QDialog::Rejected); }},
           [&] { t.window->Dispatch(command::kPrintSetup); });
    QCOMPARE(refused, QString("(none)"));
    QCOMPARE(QString::fromStdString(PdfFolder(t.shop).string()), t.Path());
  }
};

QTEST_MAIN(TypedNamesTest)
#include "TypedNamesTest.moc"
