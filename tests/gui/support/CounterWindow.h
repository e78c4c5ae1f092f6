#pragma once
// A shop in a folder of its own on Saturday 7 March 1998, 09:05, as a good
// start-up leaves it, and its counter window once opened.

#include <QTemporaryDir>
#include <memory>

#include "core/Clock.h"
#include "shop/Shop.h"
#include "ui/qt/MainWindow.h"

namespace ct {

struct CounterWindow {
  QTemporaryDir dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop{dir.path().toStdString(), clock};
  std::unique_ptr<qt::MainWindow> window;

  CounterWindow() { shop.startUpTime = clock.Now(); }
  // The window on the shop as it stands now.
  void Open() {
    window = std::make_unique<qt::MainWindow>(shop);
    window->show();
  }
};

}  // namespace ct
