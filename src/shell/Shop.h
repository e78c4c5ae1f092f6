#pragma once
// The one structure of shared state. Commands receive it by reference.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "shell/MessagePane.h"

namespace ct {

enum class PasswordMode { Off, On };

struct Shop {
  Shop(std::filesystem::path dataDirectory, const Clock& shopClock)
      : dataDir(std::move(dataDirectory)), clock(&shopClock) {}

  // Every data file lives in the data directory.
  std::filesystem::path File(std::string_view name) const { return dataDir / name; }

  std::filesystem::path dataDir;
  const Clock* clock;
  ClockReading lastReading{};  // the last reading TimeStamp or DateText took
  ClockReading startUpTime{};  // taken once when the main window is created
  std::string commandLine;
  PasswordMode passwordMode = PasswordMode::Off;
  bool startupFailed = false;  // nothing is saved at exit after a failed start
  bool endRequested = false;   // an exit command asked the program to end
  MessagePane pane;
};

}  // namespace ct
