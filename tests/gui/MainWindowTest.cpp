// The counter screen driven as the operator drives it: menus and their help,
// the frame under the keys, the large buttons, the toolbar and its day list.

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/qt/CommandMenus.h"
#include "ui/qt/CounterToolBar.h"
#include "ui/qt/CounterView.h"
#include "ui/qt/LargeButton.h"
#include "support/CounterWindow.h"
#include "ui/qt/MainWindow.h"
#include "shell/CounterLayout.h"
#include "shell/Dispatch.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"

using namespace ct;

namespace {

// A shop as a good start-up leaves it, on Saturday 7 March 1998, and its window.
struct Counter : CounterWindow {
  Counter() {
    shop.hotKeysRegistered = true;
    shop.config.newSearches = 1;
    Open();
    window->FillDayList();
    window->resize(1280, 800);
    QApplication::setActiveWindow(window.get());
  }

  QMenu* Menu(int titleHelp) const { return window->findChild<QMenu*>(QString("menu%1").arg(titleHelp)); }
  QAction* Item(int command) const { return window->menus()->Action(command); }
  void Key(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key); }
};

// What `probe` finds in the modal window that `open` brings up; the window is
// closed before anything is compared, so that a failure cannot leave it open.
QString FromModal(const std::function<void()>& open, const std::function<QString(QWidget*)>& probe) {
  QString found = "(no modal window)";
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      found = probe(modal);
      modal->close();
    }
  });
  open();
  return found;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void menuBarFromTheCommandTable() {
    Counter t;
    QStringList titles;
    for (QAction* action : t.window->menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, QStringList({"&File", "F&ilms", "&Members", "R&eservations", "St&ock", "&Reports", "Op&tions",
                                  "&Utilities", "&Help"}));
    // Key hints go right-aligned; the spaced ones stay as they are.
    QCOMPARE(t.Item(1027)->text(), QString("&By number\tF5"));
    QCOMPARE(t.Item(1000)->text(), QString("E&xit                      Alt+X"));
    QVERIFY(t.Item(1027)->shortcut().isEmpty());  // a label, not a binding
    // The print submenus close the Films and Members menus.
    for (int title : {2001, 2003}) {
      QAction* last = t.Menu(title)->actions().last();
      QVERIFY(last->menu());
      QCOMPARE(last->menu()->objectName(), QString("menu%1").arg(title + 1));
    }
    QCOMPARE(t.Item(1064)->statusTip(), QString("Select and set up a printer"));
    QVERIFY(t.Item(1090)->isChecked() && t.Item(1092)->isChecked() && !t.Item(1093)->isChecked());
  }

  void statusBarExplainsTheHighlightedItemUntilTheMenuCloses() {
    Counter t;
    QCOMPARE(t.window->statusText(), QString("Ready"));
    QMenu* file = t.Menu(2000);
    t.window->menuBar()->setActiveAction(file->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QCOMPARE(t.window->statusText(), QString("New member search and exit options"));
    file->setActiveAction(t.Item(1064));
    QCOMPARE(t.window->statusText(), QString("Select and set up a printer"));
    file->setActiveAction(t.Item(1002));  // grey in this build, and still explained
    QCOMPARE(t.window->statusText(), QString("Exit and print the program status"));
    file->hide();
    QCOMPARE(t.window->statusText(), QString("Ready"));
  }

  void passwordControlGreysItsElevenWhenAMenuOpens() {
    Counter t;
    const QList<int> eleven{1023, 1024, 1026, 1051, 1055, 1058, 1059, 1062, 1006, 1070, 1094};
    t.shop.passwordMode = PasswordMode::On;
    t.shop.config.returnAll = 1;
    QMenu* options = t.Menu(2008);
    options->popup(QPoint(0, 0));
    for (int command : eleven) QVERIFY2(!t.Item(command)->isEnabled(), qPrintable(QString::number(command)));
    QVERIFY(t.Item(1064)->isEnabled());
    QVERIFY(t.Item(1093)->isChecked());
    options->hide();

    t.shop.passwordMode = PasswordMode::Off;
    t.Menu(2007)->popup(QPoint(0, 0));
    for (int command : eleven) QCOMPARE(t.Item(command)->isEnabled(), IsCommandAvailable(command));
    t.Menu(2007)->hide();
  }

  void keysMoveTheRedFrameAndTabStaysWithIt() {
    Counter t;
    QCOMPARE(QApplication::focusWidget(), t.window->counter());
    const struct {
      Qt::Key key;
      int selected;
    } steps[] = {
        {Qt::Key_Tab, 1}, {Qt::Key_Tab, 2}, {Qt::Key_Tab, 3}, {Qt::Key_Tab, 0},  // four Tabs: back to rent
        {Qt::Key_Tab, 1}, {Qt::Key_Right, 0},                                     // the row wraps
        {Qt::Key_Down, 2}, {Qt::Key_Right, 3}, {Qt::Key_Down, 1},                 // amend member, then return
    };
    for (const auto& step : steps) {
      t.Key(step.key);
      QCOMPARE(t.shop.selectedButton, step.selected);
      QCOMPARE(QApplication::focusWidget(), t.window->counter());
    }
    // The frame is drawn round the return button and nowhere else.
    const QImage shot = t.window->counter()->grab().toImage();
    const CounterLayout layout(t.window->counter()->width());
    const PixelRect on = layout.Frame(1);
    const PixelRect off = layout.Frame(0);
    const QColor red(254, 0, 0);
    QCOMPARE(shot.pixelColor(on.x, on.y), red);
    QCOMPARE(shot.pixelColor(on.x + on.width - 1, on.y + on.height - 1), red);
    QCOMPARE(shot.pixelColor(on.x + on.width / 2, on.y + on.height - 1), red);
    QCOMPARE(shot.pixelColor(off.x, off.y), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(off.x + off.width - 1, off.y + 10), QColor(Qt::black));
  }

  // Alt+M, then Escape: the counter has the keys again at once, and the
  // large buttons name their keys.
  void escapeFromAMenuGivesTheKeysBackToTheCounter() {
    Counter t;
    QTest::keyClick(t.window.get(), Qt::Key_M, Qt::AltModifier);
    QMenu* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(opened);
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), t.window->counter());
    QVERIFY(!t.window->menuBar()->activeAction());
    t.Key(Qt::Key_Tab);
    QCOMPARE(t.shop.selectedButton, 1);

    const QStringList tips = {"Rent (1)", "Return (2)", "New member (3)", "Amend member (4)"};
    for (int i = 0; i < 4; ++i) QCOMPARE(t.window->counter()->button(i)->toolTip(), tips[i]);
  }

  void clickingALargeButtonRunsItsCommandAndLeavesTheFrame() {
    Counter t;
    t.Key(Qt::Key_Tab);
    QSignalSpy commands(t.window.get(), &qt::MainWindow::commandRun);
    qt::LargeButton* newMember = t.window->counter()->button(2);
    QCOMPARE(newMember->geometry(), QRect(64, 170, 64, 64));
    const QImage normal = newMember->grab().toImage();
    QTest::mousePress(newMember, Qt::LeftButton);
    QVERIFY(newMember->grab().toImage() != normal);  // the pressed picture
    // The release runs the command: its form opens, and is closed again.
    const QString opened = FromModal([&] { QTest::mouseRelease(newMember, Qt::LeftButton); },
                                     [](QWidget* modal) { return modal->windowTitle(); });
    QCOMPARE(opened, QString("NEW MEMBER"));
    // Offscreen there is no window manager to hand the activation back.
    QApplication::setActiveWindow(t.window.get());
    QCOMPARE(newMember->grab().toImage(), normal);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toInt(), 2410);
    QCOMPARE(t.shop.selectedButton, 1);
    QCOMPARE(QApplication::focusWidget(), t.window->counter());
  }

  void cameraButtonTellsWhatItDoes() {
    Counter t;
    QWidget* camera = t.window->counter()->toolBar()->Button(1076);
    QVERIFY(camera);
    QCOMPARE(camera->toolTip(), QString("Add / update image from the clipboard to member"));
    QCOMPARE(t.window->counter()->toolBar()->iconSize(), QSize(40, 40));
    QSignalSpy commands(t.window.get(), &qt::MainWindow::commandRun);
    // With an empty clipboard the clerk is offered a file, and Cancel there
    // ends with the clipboard message: each modal window closed as it opens.
    QGuiApplication::clipboard()->clear();
    QStringList opened;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened << modal->windowTitle();
        modal->close();
      }
    });
    closer.start(10);
    QTest::mouseClick(camera, Qt::LeftButton);
    closer.stop();
    QCOMPARE(opened, QStringList({"Member picture from a file", "Problem"}));
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toInt(), 1076);
  }

  void thirdDayListEntryIsTheDayAfterTomorrow() {
    Counter t;
    QComboBox* days = t.window->counter()->toolBar()->dayList();
    QCOMPARE(days->toolTip(), QString("Add reservation"));
    QCOMPARE(days->count(), 28);
    QCOMPARE(days->currentText(), QString("Saturday 7/3/1998"));
    QCOMPARE(days->itemText(27), QString("Friday 3/4/1998"));
    QSignalSpy chosen(t.window.get(), &qt::MainWindow::dayChosen);
    // An empty book, for the reservation entry the choice starts.
    QFile book(t.dir.filePath("resn.dat"));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write(QByteArray(30 * 12932, '\0'));
    book.close();
    days->showPopup();
    QAbstractItemView* list = days->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect third = list->visualRect(list->model()->index(2, 0));
    const QString asked = FromModal([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center()); },
                                    [](QWidget* modal) {
                                      auto* question = modal->findChild<QGroupBox*>();
                                      return question ? question->title() : QString("(no question)");
                                    });
    QCOMPARE(asked, QString("1, Member details (Enter to finish):"));
    QApplication::setActiveWindow(t.window.get());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
    QCOMPARE(days->currentText(), QString("Monday 9/3/1998"));
    QCOMPARE(QApplication::focusWidget(), t.window->counter());
  }

  void helpOpensTheManualAtItsSection() {
    Counter t;
    const struct {
      std::function<void()> open;
      QString heading;
    } cases[] = {
        {[&] { t.Key(Qt::Key_F1); }, "Contents"},
        {[&] { t.Item(1098)->trigger(); }, "Using help"},
    };
    for (const auto& c : cases) {
      const QString heading = FromModal(c.open, [](QWidget* help) {
        auto* manual = help->findChild<QTextBrowser*>("manual");
        return manual ? manual->textCursor().block().text() : QString("(no manual)");
      });
      QCOMPARE(heading, c.heading);
    }
    // The manual's pictures of the dialogs travel with it.
    const QString picture = FromModal([&] { t.Item(1098)->trigger(); }, [](QWidget* help) {
      auto* manual = help->findChild<QTextBrowser*>("manual");
      const QVariant image = manual->loadResource(QTextDocument::ImageResource, QUrl("dialog-rental.png"));
      return image.value<QImage>().isNull() && image.value<QPixmap>().isNull() && image.toByteArray().isEmpty()
                 ? QString("(none)")
                 : QString("shown");
    });
    QCOMPARE(picture, QString("shown"));
  }

  // The contents' entries open their sections, and the search field finds
  // a text, the next place with Enter, and says when there is none.
  void helpContentsLinksAndSearch() {
    Counter t;
    const QString found = FromModal([&] { t.Key(Qt::Key_F1); }, [](QWidget* help) {
      auto* manual = help->findChild<QTextBrowser*>("manual");
      auto* search = help->findChild<QLineEdit*>("search");
      auto* notFound = help->findChild<QLabel*>("notFound");
      if (!manual || !search || !notFound) return QString("(no manual or search)");
      QStringList seen;
      emit manual->anchorClicked(QUrl("#backup-export-and-file-reset"));
      seen << manual->textCursor().block().text();
      emit manual->anchorClicked(QUrl("#returns"));
      seen << manual->textCursor().block().text();
      QTest::keyClicks(search, "pdf files");
      seen << manual->textCursor().selectedText();
      const int first = manual->textCursor().position();
      QTest::keyClick(search, Qt::Key_Return);
      seen << QString(manual->textCursor().position() > first ? "further on" : "not further");
      search->clear();
      QTest::keyClicks(search, "xyzzy");
      seen << notFound->text();
      return seen.join(" | ");
    });
    QCOMPARE(found, QString("Backup, export and file reset | Returns | PDF files | further on | Not found"));
  }

  // Each letter of a menu runs its one item or opens its one submenu: the
  // clashes of old (By Actor and Overdue in Films, Prune and Print in Members)
  // only moved the highlight between two items.
  void menuLettersRunTheirItem() {
    Counter t;
    QTimer closer;  // the commands' questions are closed as they come
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    QSignalSpy run(t.window.get(), &qt::MainWindow::commandRun);
    const struct {
      int menu;
      Qt::Key letter;
      int command;  // 0: the submenu below opens
      int submenu;
    } cases[] = {
        {2001, Qt::Key_O, command::kFilmsOverdue, 0},  {2001, Qt::Key_Y, command::kFilmsByActor, 0},
        {2001, Qt::Key_P, 0, 2002},                     {2003, Qt::Key_R, command::kPruneMembers, 0},
        {2003, Qt::Key_P, 0, 2004},                     {2008, Qt::Key_T, command::kThreeFilmOffer, 0},
        {2008, Qt::Key_N, command::kTwoFilmOffer, 0},
    };
    for (const auto& c : cases) {
      const QString what = QString("menu %1, key %2").arg(c.menu).arg(QKeySequence(c.letter).toString());
      QMenu* menu = t.Menu(c.menu);
      menu->popup(QPoint(0, 0));
      QVERIFY(QTest::qWaitForWindowExposed(menu));
      run.clear();
      QTest::keyClick(menu, c.letter);
      if (c.command) {
        QVERIFY2(run.count() == 1 && run.at(0).at(0).toInt() == c.command, qPrintable(what));
      } else {
        QMenu* sub = t.Menu(c.submenu);
        QVERIFY2(sub->isVisible() && run.isEmpty(), qPrintable(what));
        sub->hide();
      }
      menu->hide();
    }
  }

  void exitClosesTheWindow() {
    Counter t;
    t.Item(1000)->trigger();
    QVERIFY(t.shop.endRequested);
    QVERIFY(!t.window->isVisible());
    QVERIFY(!t.shop.hotKeysRegistered);  // released by the shutdown
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
