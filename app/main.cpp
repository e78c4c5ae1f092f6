// Cinetrove: the counter program of a video rental shop. With --script it runs
// headless from a script, with --demo it makes a demo shop; otherwise it opens
// the counter window.

#include <QApplication>
#include <QTimer>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/FaultInjection.h"
#include "demo/DemoShop.h"
#include "ui/qt/MainWindow.h"
#include "ui/script/ScriptRunner.h"
#include "shop/Shop.h"

namespace {

constexpr const char* kUsage =
    "usage: cinetrove [--data DIR] [COMMAND LINE TEXT]   the counter window, on the shop in DIR\n"
    "       cinetrove --data DIR --script FILE           headless, answers from FILE, transcript on stdout\n"
    "       cinetrove --demo DIR                         make a new shop in DIR, filled with demo records\n"
    "       cinetrove --version                          the program's version\n"
    "       cinetrove --help                             this text\n";

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// A new shop in `dir`, dated by the real clock: its first start carries the day on.
int MakeDemoShop(const std::filesystem::path& dir) {
  const ct::DemoSize size;
  std::string error;
  if (!ct::CreateDemoShop(dir, size, ct::SystemClock().Now(), &error)) {
    std::cerr << "cinetrove: " << error << '\n';
    return 1;
  }
  const ct::DemoRecordCounts counts = ct::CountDemoRecords(size);
  std::cout << "Demo shop created in " << dir.string() << ": " << counts.memberRecords << " member records ("
            << size.members << " members), " << counts.filmRecords << " film records (" << size.films
            << " films), " << counts.stockRecords << " stock records.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A test aid (docs/durability.md): the fault plan goes between the program
  // and its files before the first of them is touched.
  if (const char* plan = std::getenv("CINETROVE_FAULT")) ct::InstallFaultPlan(plan);
  std::filesystem::path dataDir = ".";
  std::filesystem::path script;
  std::filesystem::path demoDir;
  std::string commandLine;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool takesValue = args[i] == "--data" || args[i] == "--script" || args[i] == "--demo";
    if (takesValue && i + 1 < args.size()) {
      (args[i] == "--data" ? dataDir : args[i] == "--script" ? script : demoDir) = args[i + 1];
      ++i;
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (args[i] == "--version") {
      std::cout << "Cinetrove " CINETROVE_VERSION "\n";
      return 0;
    } else if (takesValue) {
      std::cerr << kUsage;
      return ct::script::kSyntaxError;
    } else {
      commandLine += (commandLine.empty() ? "" : " ") + args[i];
    }
  }

  if (!demoDir.empty()) {
    if (!script.empty() || !commandLine.empty()) {
      std::cerr << kUsage;
      return ct::script::kSyntaxError;
    }
    return MakeDemoShop(demoDir);
  }

  if (!script.empty()) {
    if (!commandLine.empty()) {
      std::cerr << kUsage;
      return ct::script::kSyntaxError;
    }
    return ct::script::RunScript(dataDir, script, std::cout, std::cerr);
  }

  if (!HasDisplay()) {
    std::cerr << "cinetrove: there is no display to open the counter window on.\n"
                 "  Run it under a virtual display:  xvfb-run -a ./run.sh\n"
                 "  or headless from a script:       cinetrove --data DIR --script FILE\n"
                 "    (see docs/scripting.md)\n";
    return 1;
  }
  std::error_code ec;
  std::filesystem::current_path(dataDir, ec);
  if (ec) {
    std::cerr << "cinetrove: cannot use the data directory " << dataDir << ": " << ec.message() << '\n';
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Cinetrove");
  ct::SystemClock clock;
  ct::Shop shop(std::filesystem::current_path(), clock);
  ct::qt::MainWindow window(shop);
  // Filled to the screen even where no window manager maximises it.
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  // The start-up questions and today's reservations open over the counter
  // window, once it is on the screen. A failed start has shown its message
  // and saves nothing.
  QTimer::singleShot(0, &window, [&window, &commandLine] {
    if (!window.Start(commandLine)) QCoreApplication::exit(1);
  });
  return app.exec();
}
