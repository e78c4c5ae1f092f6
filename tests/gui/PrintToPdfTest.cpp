// Printing in the window through the PDF route: each job one PDF file in the
// chosen folder, named by the document, date and time, never overwriting; the
// main window disabled under the "Cancel printing" box while the job runs.

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>

#include "core/FixedText.h"
#include "support/CounterWindow.h"
#include "records/MemberRecord.h"
#include "shop/CommandNumbers.h"
#include "shop/PrintRouteSetting.h"
#include "shop/Shop.h"

using namespace ct;

namespace {

struct Counter : CounterWindow {
  Counter() {
    std::ofstream(shop.File("bun4.dat"), std::ios::binary)
        << "\r\n09:05 07/03/1998  Switched on. Passwords: Off\r\n\r\n09:20 07/03/1998  Backup to A:\r\n";
    QDir(dir.path()).mkdir("printouts");
    shop.settings.Set(kPdfFolderKey, "printouts");
    Open();
  }
  QStringList Pdfs() const { return QDir(dir.path() + "/printouts").entryList({"*.pdf"}, QDir::Files, QDir::Name); }
  QString Text(const QString& pdf) const {
    QProcess run;
    run.start("pdftotext", {"-layout", dir.path() + "/printouts/" + pdf, "-"});
    run.waitForFinished(20000);
    return QString::fromUtf8(run.readAllStandardOutput());
  }
};

}  // namespace

class PrintToPdfTest : public QObject {
  Q_OBJECT
 private slots:
  void eachJobIsAFileOfItsOwnWithTheHeaderAndTheLines() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    Counter t;
    bool disabledMeanwhile = false;
    QTimer::singleShot(0, [&] {
      auto* box = t.window->findChild<QDialog*>("PRINTDLGBOX");
      disabledMeanwhile = box && box->isVisible() && !t.window->isEnabled();
    });
    t.window->Dispatch(1052);
    QVERIFY(disabledMeanwhile);
    QVERIFY(t.window->isEnabled());
    t.window->Dispatch(1052);  // the same minute: a second file beside the first
    QCOMPARE(t.Pdfs(), QStringList({"Cinetrove log 1998-03-07 09.05 (2).pdf", "Cinetrove log 1998-03-07 09.05.pdf"}));
    const QString text = t.Text("Cinetrove log 1998-03-07 09.05.pdf");
    QVERIFY2(text.contains("Log file: 07/03/1998      Page: 1"), qPrintable(text));
    // pdftotext lays the text out again from the glyphs' places: compare words.
    QVERIFY2(text.simplified().contains("09:05 07/03/1998 Switched on. Passwords: Off"), qPrintable(text));
    QVERIFY(text.contains("End output."));
    QCOMPARE(t.window->statusText(),
             "Printed to " + t.dir.path() + "/printouts/Cinetrove log 1998-03-07 09.05 (2).pdf");
  }

  // The hot keys work in any window of the program, so they must not start a
  // second command while a printout has the main window disabled.
  void hotKeysWaitWhileThePrintoutHasTheWindow() {
    Counter t;
    t.shop.hotKeysRegistered = true;
    bool promptShown = false;
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          promptShown = true;
          modal->close();
        }
      });
      if (auto* hotKey = t.window->findChild<QShortcut*>("hotkey1")) emit hotKey->activated();  // Ctrl+M
    });
    t.window->Dispatch(1052);
    QVERIFY(!promptShown);
    QCOMPARE(t.Pdfs().size(), 1);
  }

  // A line wider than the paper goes on in the rows below it: every word of
  // it is on the page, and so is the signature under it.
  void aMailmergeLineWiderThanThePaperWraps() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    Counter t;
    MemberRecord member{};
    member.number = 1;
    SetText(member.title, "MR");
    SetText(member.initial, "J");
    SetText(member.surname, "ADAMS");
    std::ofstream(t.shop.File("member.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&member), sizeof member);
    t.shop.members.index.pairs.push_back({1, 0});
    t.shop.members.index.recordCount = 1;
    const QString sentence =
        "From Monday the first of June our shop opens at nine in the morning and closes at ten at night, seven days "
        "a week, and every member may take one new release each week at half the price.";
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      auto* text = dialog ? dialog->findChild<QPlainTextEdit*>("1101") : nullptr;
      auto* ok = dialog ? dialog->findChild<QPushButton*>("1") : nullptr;
      if (!text || !ok) {
        if (dialog) dialog->close();
        return;
      }
      text->setPlainText(sentence);
      ok->click();
    });
    t.window->Dispatch(command::kMailmerge);
    QCOMPARE(t.Pdfs().size(), 1);
    const QString printed = t.Text(t.Pdfs().first());
    QVERIFY2(printed.simplified().contains(sentence), qPrintable(printed));
    QVERIFY2(printed.contains("Yours sincerely,"), qPrintable(printed));
  }

  void aFolderThatIsGoneIsToldInTheStatusBar() {
    Counter t;
    QDir(t.dir.path()).rmdir("printouts");
    t.window->Dispatch(1052);
    QVERIFY(t.window->isEnabled());
    QVERIFY2(t.window->statusText().startsWith("Could not print to " + t.dir.path() + "/printouts/"),
             qPrintable(t.window->statusText()));
  }

  void cancelInTheBoxDropsTheFileAndEnablesTheWindow() {
    Counter t;
    QTimer::singleShot(0, [&] {
      if (auto* box = t.window->findChild<QDialog*>("PRINTDLGBOX"))
        if (auto* cancel = box->findChild<QPushButton*>("2")) cancel->click();
    });
    t.window->Dispatch(1052);
    QVERIFY(t.Pdfs().isEmpty());
    QVERIFY(t.window->isEnabled());
    QCOMPARE(t.window->statusText(), QString("Printing cancelled"));
  }
};

QTEST_MAIN(PrintToPdfTest)
#include "PrintToPdfTest.moc"
