// Printing in the window through a real print queue, on a scheduler of the
// test's own: every printout a job with its own name, and a printout that the
// queue refuses, or that finds the scheduler stopped, is told with its name
// and the reason and can be kept as a PDF file instead of being lost.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <cups/cups.h>
#include <unistd.h>

#include <fstream>

#include "support/CounterWindow.h"

using namespace ct;

namespace {

constexpr const char* kQueue = "counterq";

QString Tool(const QString& name) { return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin"}); }

// A scheduler listening on a socket in a folder of its own, with one queue
// that throws what it prints away.
class Scheduler {
 public:
  // Empty when it runs; otherwise why it cannot.
  QString Start() {
    if (::geteuid() != 0) return "the scheduler of the test needs root";
    if (Tool("cupsd").isEmpty() || Tool("lpadmin").isEmpty()) return "cups is not installed";
    root_ = dir_.path();
    QFile::setPermissions(root_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                     QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    for (const char* sub : {"spool", "cache", "state", "tmp", "log"}) {
      QDir(root_).mkdir(sub);
      QFile::setPermissions(root_ + "/" + sub, QFileDevice::Permissions(0x7777));
    }
    Write("cupsd.conf", "Listen " + Socket() +
                            "\nLogLevel warn\nWebInterface No\nBrowsing Off\n<Location />\n  Order allow,deny\n"
                            "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                            "  </Limit>\n</Policy>\n");
    Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                     "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                     "PageLog %1/log/page_log\nSystemGroup root\nFileDevice Yes\nUser lp\n"
                                     "Group lp\n")
                                 .arg(root_));
    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    daemon_.start(Tool("cupsd"), {"-f", "-c", root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"});
    if (!daemon_.waitForStarted(5000)) return "cupsd does not start";
    for (int i = 0; i < 100 && !QFile::exists(Socket()); ++i) QThread::msleep(100);
    if (!QFile::exists(Socket())) return "cupsd does not listen: " + QString::fromLocal8Bit(daemon_.readAll());
    if (!Run("lpadmin", {"-p", kQueue, "-E", "-v", "file:///dev/null"}) || !Run("lpadmin", {"-d", kQueue}))
      return "the queue cannot be made";
    return {};
  }
  void Stop() {
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    daemon_.waitForFinished(10000);
  }
  ~Scheduler() { Stop(); }

  bool Run(const QString& tool, const QStringList& arguments) {
    QProcess run;
    run.start(Tool(tool), arguments);
    return run.waitForFinished(20000) && run.exitCode() == 0;
  }

  // The names of the queue's jobs, oldest first.
  QStringList JobNames() const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString::fromLocal8Bit(jobs[i].title);
    cupsFreeJobs(count, jobs);
    return names;
  }

 private:
  QString Socket() const { return root_ + "/cups.sock"; }
  void Write(const QString& name, const QString& text) {
    QFile file(root_ + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(text.toLocal8Bit());
  }

  QTemporaryDir dir_;
  QString root_;
  QProcess daemon_;
};

// Empty member and film files, and a log to print.
struct Counter : CounterWindow {
  Counter() {
    std::ofstream(shop.File("bun4.dat"), std::ios::binary) << "\r\n09:05 07/03/1998  Switched on. Passwords: Off\r\n";
    std::ofstream(shop.File("member.dat"), std::ios::binary);
    std::ofstream(shop.File("film.dat"), std::ios::binary);
    Open();
  }
  QString Printouts() const { return dir.path() + "/printouts"; }
};

// Runs the command and answers the message box it shows with `answer`; the
// box's text comes back. The box comes after the pages, so it is looked for
// until it is there.
QString AnswerTheBox(Counter& t, int command, QMessageBox::StandardButton answer) {
  QString text;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    look.stop();
    text = box->text();
    box->button(answer)->click();
  });
  look.start(20);
  t.window->Dispatch(command);
  return text;
}

}  // namespace

class PrintQueueTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const QString why = scheduler_.Start();
    if (!why.isEmpty()) QSKIP(qPrintable("no print queue for the test: " + why));
  }

  void eachPrintoutIsAJobOfItsOwnName() {
    Counter t;
    t.window->Dispatch(1052);  // the log file
    t.window->Dispatch(1077);  // the overdue members
    t.window->Dispatch(1045);  // the overdue films
    QCOMPARE(scheduler_.JobNames(),
             QStringList({"Cinetrove log", "Cinetrove - Overdue member list", "Cinetrove - Overdue film list"}));
    QCOMPARE(t.window->statusText(), QString("Cinetrove - Overdue film list sent to %1").arg(kQueue));
    QVERIFY(!QDir(t.Printouts()).exists());
  }

  // A stopped printer takes the job and keeps it: the status bar says it waits.
  void aJobForAStoppedPrinterWaitsAndSaysSo() {
    Counter t;
    QVERIFY(scheduler_.Run("cupsdisable", {kQueue}));
    t.window->Dispatch(1052);
    QVERIFY(scheduler_.Run("cupsenable", {kQueue}));
    QVERIFY2(t.window->statusText().startsWith(QString("Cinetrove log waits in %1: ").arg(kQueue)),
             qPrintable(t.window->statusText()));
    QCOMPARE(scheduler_.JobNames().last(), QString("Cinetrove log"));
  }

  void aQueueThatRejectsJobsSaysSoAndOffersAPdfFile() {
    Counter t;
    QVERIFY(scheduler_.Run("cupsreject", {kQueue}));
    const int jobs = scheduler_.JobNames().size();
    const QString told = AnswerTheBox(t, 1052, QMessageBox::Yes);
    QVERIFY(scheduler_.Run("cupsaccept", {kQueue}));
    QVERIFY2(told.startsWith("Cinetrove log was not printed: "), qPrintable(told));
    QVERIFY2(told.contains("not accepting jobs"), qPrintable(told));
    QVERIFY2(told.contains("Print it to a PDF file in " + t.Printouts() + " instead?"), qPrintable(told));
    QCOMPARE(scheduler_.JobNames().size(), jobs);
    const QString kept = t.Printouts() + "/Cinetrove log 1998-03-07 09.05.pdf";
    QVERIFY(QFile::exists(kept));
    QCOMPARE(t.window->statusText(), "Printed to " + kept);
  }

  // Last: the scheduler stays stopped.
  void aStoppedSchedulerSaysSoAndNothingIsLeftBehindOnNo() {
    Counter t;
    scheduler_.Stop();
    const QString told = AnswerTheBox(t, 1077, QMessageBox::No);
    QVERIFY2(told.startsWith("Cinetrove - Overdue member list was not printed: the print service is not running"),
             qPrintable(told));
    QCOMPARE(t.window->statusText(),
             QString("Cinetrove - Overdue member list was not printed: the print service is not running"));
    QVERIFY(!QDir(t.Printouts()).exists());
    QVERIFY(t.window->isEnabled());
  }

 private:
  Scheduler scheduler_;
};

QTEST_MAIN(PrintQueueTest)
#include "PrintQueueTest.moc"
