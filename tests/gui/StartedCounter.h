#pragma once
// GUI test support: a shop made from a description by make-shop (the
// scenarios' tool, named by $MAKE_SHOP), started in the window on Saturday
// 7 March 1998 as the program starts it, printing into PDF files.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "shop/PrintRouteSetting.h"
#include "shop/Shop.h"
#include "ui/qt/MainWindow.h"

namespace ct::test {

struct StartedCounter {
  QTemporaryDir dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop{dir.path().toStdString(), clock};
  std::unique_ptr<qt::MainWindow> window;
  bool started = false;

  // False (with the reason in the log) when the shop could not be made or started.
  explicit StartedCounter(const QByteArray& description) {
    QFile file(dir.filePath("shop.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(description) != description.size()) return;
    file.close();
    QProcess make;
    make.setWorkingDirectory(dir.path());
    make.start(qEnvironmentVariable("MAKE_SHOP"), {"shop.txt"});
    if (!make.waitForFinished(20000) || make.exitCode() != 0) {
      qWarning() << "make-shop failed:" << make.readAllStandardError();
      return;
    }
    QDir(dir.path()).mkdir("printouts");
    QFile ini(dir.filePath("cinetrove.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return;
    ini.write("receipts=never\npdf_folder=printouts\n");
    ini.close();
    window = std::make_unique<qt::MainWindow>(shop);
    window->resize(1024, 720);
    window->show();
    QApplication::setActiveWindow(window.get());
    started = window->Start("");
  }

  QStringList Pdfs() const { return QDir(dir.path() + "/printouts").entryList({"*.pdf"}, QDir::Files, QDir::Name); }
  QString Pdf(const QString& name) const { return dir.path() + "/printouts/" + name; }
};

}  // namespace ct::test
