#pragma once
// The one structure of shared state. Commands receive it by reference.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/DirectoryLock.h"
#include "core/Journal.h"
#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFile.h"
#include "shop/ActivityFigures.h"
#include "records/StockRecord.h"
#include "shop/SpecialOffers.h"
#include "shop/Settings.h"
#include "records/ReservationDay.h"
#include "shop/MessagePane.h"

namespace ct {

enum class PasswordMode { Off, On };

struct Shop {
  Shop(std::filesystem::path dataDirectory, const Clock& shopClock)
      : dataDir(std::move(dataDirectory)), clock(&shopClock), journal(dataDir) {}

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
  bool hotKeysRegistered = false;  // after a good start-up, until the shutdown
  bool shopNameAsked = false;  // a receipt asked for the shop's name and address this run
  int selectedButton = 0;      // the large button in the red frame: 0 rent, 1 return, 2 new, 3 amend
  MessagePane pane;
  ConfigBlock config{};          // loaded at start-up, saved whole
  SpecialOffers offers;          // never saved: all off at every start
  ReservationDay reservation{};  // the one reservation day buffer
  RecordFile<MemberRecord> members;  // member.dat
  RecordFile<FilmRecord> films;      // film.dat
  RecordFile<StockRecord> stock;     // mans.dat
  ActivityFigures activity;          // as last counted
  DirectoryLock lock;                // held on the data directory for the whole run
  Journal journal;                   // every change to the data files goes through it
  Settings settings;                 // cinetrove.ini, read at start-up
  // Seeds the password jumble: the machine's randomness in the window, a
  // fixed seed in scripts so that their transcripts repeat.
  std::function<std::uint32_t()> randomSeed = [] { return std::random_device{}(); };
};

}  // namespace ct
