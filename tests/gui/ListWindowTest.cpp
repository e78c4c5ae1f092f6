// The list window: headings over the rows, words left and amounts right, one
// size for every page, the page number in the title, long cells cut with the
// whole text in the tip. And the selection list, opening on the choice in force.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "data/ListWindow.h"
#include "rental/Receipt.h"
#include "shop/Shop.h"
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

// Shows the page and returns what `probe` finds in the window, which is then
// closed with its first button.
QString Probe(const ListPage& page, const std::function<QString(QWidget*)>& probe) {
  QString found = "(no window)";
  QTimer::singleShot(0, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) return;
    found = probe(window);
    window->findChild<QPushButton*>()->click();
  });
  qt::QtUi ui(nullptr);
  ui.ShowListPage(page);
  return found;
}

QString Described(QWidget* window, const QString& name) {
  auto* label = window->findChild<QLabel*>(name);
  if (!label) return name + " missing";
  const bool right = (label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignRight;
  return label->text() + (right ? " >" : " <");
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

  // A cell given in parts (the owed list's amount and surname, the stock
  // list's cost and price) shows each part in a column of its own under its
  // part of the heading, amounts right-aligned; the cell's text, which the
  // script prints, stays as it was, and the window keeps its one size.
  void partsOfACellStandInColumnsOfTheirOwn() {
    ListPage owed;
    owed.title = "Members with non zero credit";
    owed.headings = {"Number", "Owed, surname", "Title, initial", "Road"};
    ListRows rows(owed);
    rows.Add("12", ListCell::Parts({"8.50", "DUNCAN"}), "MR A", "1 HIGH STREET");
    rows.Add("13", ListCell::Parts({"-12.00", "SMITH"}), "MRS B", "2 HIGH STREET");
    QCOMPARE(owed.cells[0][1], std::string("8.50, DUNCAN"));
    QCOMPARE(owed.cells[1][1], std::string("-12.00, SMITH"));
    ListPage plain = owed;
    for (auto& row : plain.parts) row = {};

    QSize owedSize, plainSize;
    const QString shown = Probe(owed, [&](QWidget* window) {
      owedSize = window->size();
      QStringList seen;
      for (const char* name : {"heading1.0", "heading1.1", "1713.0", "1713.1", "1714.0", "1714.1", "1726"})
        seen << Described(window, name);
      return seen.join(" | ");
    });
    Probe(plain, [&](QWidget* window) {
      plainSize = window->size();
      return QString();
    });
    QCOMPARE(shown, QString("Owed > | Surname < | 8.50 > | DUNCAN < | -12.00 > | SMITH < | MR A <"));
    QCOMPARE(owedSize, plainSize);
  }

  // Options > Receipts opens on the shop's choice, so that OK keeps it.
  void theReceiptsChoiceOpensOnTheOneInForce() {
    QTemporaryDir dir;
    FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
    Shop shop{dir.path().toStdString(), clock};
    shop.settings.Set(kReceiptsSetting, "always");
    int opened = -1;
    QTimer::singleShot(0, [&] {
      QWidget* window = QApplication::activeModalWidget();
      auto* list = window ? window->findChild<QListWidget*>("4200") : nullptr;
      if (!list) return;
      opened = list->currentRow();
      window->findChild<QPushButton*>("1")->click();
    });
    qt::QtUi ui(nullptr);
    ChooseReceipts(shop, ui);
    QCOMPARE(opened, 2);
    QCOMPARE(ReceiptsChosen(shop), ReceiptChoice::Always);
  }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
