/*
 * Builds the main window around the shop and passes menu picks to RunCommand with the window's own
 * Ui. Closing has two ways in, a command that sets endRequested and the window's close button;
 * both end in closeEvent, which shuts the shop down once.
 */
#include "platform/qt/MainWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "platform/qt/PaneView.h"
#include "platform/qt/Pictures.h"
#include "platform/qt/QtText.h"
#include "shell/Program.h"
#include "shell/Shop.h"
#include "shell/TimeStamps.h"

namespace ct::qt {

MainWindow::MainWindow(Shop& shop) : shop_(shop), ui_(this) {
  setObjectName("Cinetrove32");
  setWindowIcon(ProgramIcon());
  setWindowTitle(ToQt("Cinetrove     " + LongDate(shop.clock->Now())));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  auto* client = new QWidget(this);
  client->setAutoFillBackground(true);
  QPalette colours = client->palette();
  colours.setColor(QPalette::Window, Qt::black);
  client->setPalette(colours);
  setCentralWidget(client);

  pane_ = new PaneView(shop.pane, client);
  shop.pane.SetObserver(pane_);
  BuildMenus();
  statusBar()->showMessage("Ready");
  resize(1024, 720);
}

// The base class deletes the pane view after this body, so the shop's pane must let go of it
// first.
MainWindow::~MainWindow() { shop_.pane.SetObserver(nullptr); }

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  QAction* exit = file->addAction("E&xit                      Alt+X");
  connect(exit, &QAction::triggered, this, [this] { Dispatch(command::kExit); });
  QMenu* help = menuBar()->addMenu("&Help");
  QAction* about = help->addAction("&About Cinetrove...");
  connect(about, &QAction::triggered, this, [this] { Dispatch(command::kAbout); });
  for (QAction* action : {exit, about}) action->setStatusTip(action->text().remove('&'));
}

void MainWindow::Dispatch(int command) {
  RunCommand(shop_, ui_, command);
  if (shop_.endRequested) close();
}

void MainWindow::PlacePane() {
  // Left edge at a quarter of the client width, down to the status bar.
  const QWidget* client = centralWidget();
  // The width is what the quarter leaves, so rounding loses no pixel: a client 1023 wide gives x
  // 255 and width 768.
  pane_->setGeometry(client->width() / 4, 0, client->width() - client->width() / 4, client->height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlacePane();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!shutDown_) {
    // Set before the calls below, so a close event that arrives while they run does not start the
    // shutdown again.
    shutDown_ = true;
    // With endRequested set, a command has already asked to end, so kExit is not run again.
    if (!shop_.endRequested) RunCommand(shop_, ui_, command::kExit);
    Shutdown(shop_, ui_);
  }
  event->accept();
}

}  // namespace ct::qt
