#include "shell/StartUp.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/FixedText.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "shell/StartUpCheck.h"
#include "films/FilmDialogs.h"
#include "lists/MemberLists.h"
#include "lists/ReservationList.h"
#include "members/MemberDialogs.h"
#include "platform/Ui.h"
#include "reservations/ReservationFile.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/RecordCountLine.h"
#include "shop/ClockTexts.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {

const char* PasswordState(const Shop& shop) { return shop.passwordMode == PasswordMode::On ? "On" : "Off"; }

// At start-up a missing book is reported as missing, not as unreadable.
bool ReadTodaysReservations(Shop& shop, Ui& ui) {
  std::error_code ec;
  if (!std::filesystem::exists(shop.File(kReservationFile), ec)) {
    ui.Message("Data file: resn.dat, not present.", "Fatal error", MessageButtons::Ok);
    return false;
  }
  return ReadReservationDay(shop, ui, 0);
}

void Summary(Shop& shop, const std::string& line) {
  shop.pane.AppendLine(line);
  shop.pane.AppendLine("  ");
}

}  // namespace

bool StartShop(Shop& shop, Ui& ui, std::string_view commandLine) {
  // Every member and film lookup of the run shows the same dialogs.
  shop.members.dialogs = &MemberLookupDialogs();
  shop.films.dialogs = &FilmLookupDialogs();
  shop.commandLine = std::string(commandLine);
  TimeStamp(shop);
  shop.startUpTime = shop.lastReading;
  if (!shop.lock.Acquire(shop.dataDir)) {
    ui.Message("Another copy of Cinetrove is already working on this shop's data.", "Problem",
               MessageButtons::Ok);
    shop.startupFailed = true;
    return false;
  }
  shop.settings = Settings::Load(shop.File(kSettingsFile));
  if (!StartUpCheck(shop, ui)) {
    shop.startupFailed = true;
    return false;
  }
  if (shop.commandLine.size() >= 4 && std::memcmp(shop.commandLine.data(), shop.config.password, 4) == 0)
    shop.passwordMode = PasswordMode::Off;

  const std::string switchedOn =
      LogEntryPrefix(shop) + Format("  Switched on. Passwords: %s\r\n", PasswordState(shop));
  if (!AppendLogEntry(shop, ui, switchedOn, LogFailureMessage::Problem)) return true;

  if (!ReadTodaysReservations(shop, ui)) return true;
  if (shop.reservation.count != 0) ShowReservationList(shop, ui, 0);

  StartUpActivityCounts(shop, ui);
  const ClockReading& at = shop.startUpTime;
  Summary(shop, Format("Session start: %d:%02d %s %d/%d/%d", at.hour, at.minute, kWeekdayNames[at.dayOfWeek % 7],
                       at.day, at.month, at.year));
  Summary(shop, RecordCountLine("Film", shop.films.index.recordCount, shop.films.index.deletedCount));
  Summary(shop, RecordCountLine("Member", shop.members.index.recordCount, shop.members.index.deletedCount));
  Summary(shop, RecordCountLine("Stock", shop.stock.index.recordCount, shop.stock.index.deletedCount));
  Summary(shop, Format("Return deadline: %s", std::string(TextOf(shop.config.returnDeadline)).c_str()));
  Summary(shop, Format("Reservations for today: %d", shop.reservation.count));
  Summary(shop, Format("Active Members: %d, Active films: %d", shop.activity.activeMembers,
                       shop.activity.filmsOnLoan));
  Summary(shop, Format("Overdue: %d", shop.activity.overdueCount));
  shop.hotKeysRegistered = true;
  return true;
}

void ShutDownShop(Shop& shop, Ui& ui) {
  shop.hotKeysRegistered = false;
  if (shop.startupFailed) return;
  TimeStamp(shop);
  shop.config.switchOffTime = TimeFieldsOf(shop.lastReading);
  SaveConfigBlock(shop, ui);
  const std::string switchedOff =
      LogEntryPrefix(shop) + Format("  Switched off. Passwords: %s\r\n", PasswordState(shop));
  AppendLogEntry(shop, ui, switchedOff, LogFailureMessage::Problem);
}

}  // namespace ct
