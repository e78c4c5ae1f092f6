#include "ui/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include "ui/qt/CommandMenus.h"
#include "ui/qt/CounterToolBar.h"
#include "ui/qt/CounterView.h"
#include "ui/qt/PaneView.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/QtText.h"
#include "shell/DayList.h"
#include "shell/Dispatch.h"
#include "shell/StartUp.h"
#include "shop/CommandNumbers.h"
#include "shop/PrintRouteSetting.h"
#include "shop/Shop.h"
#include "core/Stamps.h"

namespace ct::qt {
namespace {

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Where a printout the printer refused is kept when the clerk asks for it:
// the folder of the PDF route once one is chosen, "printouts" beside the data
// until then.
std::filesystem::path RefusedPrintFolder(const Shop& shop) {
  const std::filesystem::path chosen = PdfFolder(shop);
  return chosen.empty() ? shop.dataDir / "printouts" : chosen;
}

}  // namespace

MainWindow::MainWindow(Shop& shop)
    : shop_(shop), ui_(this), counter_(new CounterView(shop, this)), status_(new QLabel("Ready", this)) {
  setObjectName("Cinetrove32");
  setWindowIcon(ProgramIcon());
  setWindowTitle(ToQt("Cinetrove     " + LongDate(shop.clock->Now())));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  setCentralWidget(counter_);
  setFocusProxy(counter_);
  shop.pane.SetObserver(counter_->pane());

  menus_ = new CommandMenus(menuBar(), shop);
  connect(menus_, &CommandMenus::commandChosen, this, &MainWindow::Dispatch);
  connect(menus_, &CommandMenus::menuClosed, status_, [this] { status_->setText("Ready"); });
  // A menu closed by Escape leaves the bar holding the keys; they go back to
  // the counter at once, unless another menu or a command's dialog opened.
  connect(menus_, &CommandMenus::menuClosed, this, [this] {
    QTimer::singleShot(0, this, [this] {
      if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
      menuBar()->setActiveAction(nullptr);
      counter_->setFocus();
    });
  });
  connect(counter_, &CounterView::commandChosen, this, &MainWindow::Dispatch);
  connect(counter_, &CounterView::keyPressed, this, &MainWindow::OnKey);
  connect(counter_->toolBar(), &CounterToolBar::dayChosen, this, &MainWindow::OnDay);

  ui_.SetPrintRoute([this] {
    PrintRoute route;
    route.pdfFolder = PdfFolder(shop_);
    route.clock = shop_.clock;
    route.status = [this](const QString& text) { status_->setText(text); };
    route.refused = [this](const QString& job, const QString& reason) {
      return QMessageBox::warning(this, "Printing",
                                  QString("%1 was not printed: %2\n\nPrint it to a PDF file in %3 instead?")
                                      .arg(job, reason.endsWith('.') ? reason.chopped(1) : reason,
                                           PathText(RefusedPrintFolder(shop_))),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    };
    route.refusedFolder = RefusedPrintFolder(shop_);
    return route;
  });

  statusBar()->setObjectName("2");
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(status_, 1);
  AddHotKeys();
  resize(1024, 720);
  counter_->setFocus();
}

// The pane view is a child widget, deleted only after this body has run. The shop lives on, so it
// must drop its pointer to the view first.
MainWindow::~MainWindow() { shop_.pane.SetObserver(nullptr); }

bool MainWindow::Start(std::string_view commandLine) {
  const bool started = StartShop(shop_, ui_, commandLine);
  // The list is filled whatever StartShop returned.
  FillDayList();
  return started;
}

void MainWindow::FillDayList() { counter_->toolBar()->SetDays(DayListEntries(shop_)); }

PaneView* MainWindow::pane() const { return counter_->pane(); }

QString MainWindow::statusText() const { return status_->text(); }

// Only while the window is active, unlike desktop-wide keys, so that other
// programs keep their Ctrl+C and Ctrl+P.
void MainWindow::AddHotKeys() {
  for (int id = 0; id < kHotKeyCount; ++id) {
    // Qt's letter keys are the letters' codes.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(kHotKeyLetters[id])), this);
    shortcut->setObjectName(QString("hotkey%1").arg(id));
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, id] {
      if (!isEnabled()) return;  // a printout has the window: one command at a time
      HandleHotKey(shop_, ui_, id);
      AfterShellCall();
    });
  }
}

void MainWindow::Dispatch(int command) {
  // Emitted before the command runs, so listeners hear of it even while the command is still busy.
  emit commandRun(command);
  RunCommand(shop_, ui_, command);
  AfterShellCall();
}

void MainWindow::OnKey(Key key) {
  HandleKey(shop_, ui_, key);
  AfterShellCall();
}

void MainWindow::OnDay(int entry) {
  emit dayChosen(entry);
  ChooseDay(shop_, ui_, entry);
  AfterShellCall();
}

void MainWindow::AfterShellCall() {
  if (shop_.endRequested) {
    // close() leads to closeEvent; returning here avoids refreshing a counter that is going away.
    close();
    return;
  }
  counter_->update();  // the frame may have moved
  if (!QApplication::activePopupWidget()) counter_->setFocus();
}

// The highlighted item's help while a menu is open; "Ready" once it closes.
void MainWindow::ShowMenuHelp(const QString& text) {
  const bool menuOpen = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
  // An item without help blanks the line while its menu is still open.
  status_->setText(text.isEmpty() && !menuOpen ? QString("Ready") : text);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowMenuHelp(static_cast<QStatusTipEvent*>(event)->tip());
    // The base class would show the tip as a temporary status bar message, which covers the label;
    // handling it here keeps all texts in one place.
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!shutDown_) {
    // Set before the calls below, so a second close event arriving during or after them does not
    // shut the shop down again.
    shutDown_ = true;
    // Closing from the title bar has not run the exit command yet; a close from AfterShellCall
    // comes with the end already requested. Calling RunCommand directly avoids passing through
    // AfterShellCall, which would call close() again.
    if (!shop_.endRequested) RunCommand(shop_, ui_, command::kExit);
    ShutDownShop(shop_, ui_);
  }
  event->accept();
}

}  // namespace ct::qt
