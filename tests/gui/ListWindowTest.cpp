// The list window: headings over the rows, words left and amounts right, one
// size for every page, the page number in the title, long cells cut with the
// whole text in the tip.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/qt/QtUi.h"

using namespace ct;

namespace {

struct Shown {
  QString title;
  QSize size;
  QString heading1;
  Qt::Alignment amount, name;
  QString cut, tip;
};

// Shows the page, notes what the window shows, and closes it with its first button.
Shown Show(const ListPage& page) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) return;
    shown.title = window->windowTitle();
    shown.size = window->size();
    if (auto* heading = window->findChild<QLabel*>("heading1")) shown.heading1 = heading->text();
    auto* owed = window->findChild<QLabel*>(QString::number(1700 + 13 * 3));
    auto* surname = window->findChild<QLabel*>(QString::number(1700 + 13 * 1));
    shown.amount = owed->alignment() & Qt::AlignHorizontal_Mask;
    shown.name = surname->alignment() & Qt::AlignHorizontal_Mask;
    auto* road = window->findChild<QLabel*>(QString::number(1700 + 13 * 3 + 1));
    shown.cut = road->text();
    shown.tip = road->toolTip();
    window->findChild<QPushButton*>()->click();
  });
  qt::QtUi ui(nullptr);
  ui.ShowListPage(page);
  return shown;
}

}  // namespace

class ListWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void headingsAlignmentOneSizeAndPageNumber() {
    ListPage first;
    first.title = "Members with non zero credit";
    first.headings = {"Number", "Owed, surname", "Title, initial", "Road"};
    first.cells[0] = {"12", "8.50, DUNCAN", "MR A", "8.50"};
    first.cells[1] = {"13", "SMITH", "MRS B", std::string(29, 'W')};
    first.full = true;
    ListPage second = first;
    second.number = 2;
    second.full = false;
    for (auto& row : second.cells) row = {"1", "A", "", ""};

    const Shown a = Show(first);
    const Shown b = Show(second);
    QCOMPARE(a.title, QString("Members with non zero credit  -  page 1"));
    QCOMPARE(b.title, QString("Members with non zero credit  -  page 2"));
    QCOMPARE(a.heading1, QString("Owed, surname"));
    QCOMPARE(a.amount, Qt::AlignRight);
    QCOMPARE(a.name, Qt::AlignLeft);  // "8.50, DUNCAN" is a text, not an amount
    QCOMPARE(a.size, b.size);
    QVERIFY(a.cut.endsWith(QChar(0x2026)));
    QCOMPARE(a.tip, QString(29, 'W'));
  }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
