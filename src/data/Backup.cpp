#include "data/Backup.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "core/AtomicCopy.h"
#include "core/CivilDays.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "core/Latin1.h"
#include "data/ConfigFile.h"
#include "data/FolderOffer.h"
#include "data/OperationsLog.h"
#include "platform/PromptDialog.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "records/ShopFiles.h"
#include "shop/CarefulEntry.h"
#include "shop/ClockTexts.h"
#include "shop/FailureLog.h"
#include "shop/JournalCheckpoint.h"
#include "shop/Shop.h"
#include "shop/SettingChange.h"

namespace ct {
namespace {

// In the order copied; the log goes last so that its copy holds this backup's entry.
constexpr const char* kBackupSet[] = {kConfigFile, kFilmFile, kMemberFile, kStockFile, kReservationFile, kLogFile};

// The last directory used, or a "backup" folder beside the shop's own.
std::string OfferedDirectory(const Shop& shop) {
  std::string last = shop.settings.Get(kBackupDirectoryKey);
  if (!last.empty()) return last;
  std::error_code ec;
  std::filesystem::path shopDir = std::filesystem::weakly_canonical(std::filesystem::absolute(shop.dataDir, ec), ec);
  if (shopDir.empty()) shopDir = shop.dataDir;
  // A path ending in a separator has no file name, and its parent is the same directory without
  // the separator: "/shop/data/" becomes "/shop/data", which leads to "/shop/backup" below.
  if (!shopDir.has_filename()) shopDir = shopDir.parent_path();
  return (shopDir.parent_path() / "backup").string();
}

bool IsShopDirectory(const Shop& shop, const std::filesystem::path& target) {
  std::error_code ec;
  // Compares the directories themselves, not their spelling, so a relative path or a link to the
  // shop's directory is recognised. With an error code, a target that does not exist gives false
  // instead of an exception.
  return std::filesystem::equivalent(target, shop.dataDir, ec);
}

// The time of this backup, into ct.cfg before the copies so that they hold
// it; a block the disk refuses keeps the time of the last backup made.
bool SaveBackupTime(Shop& shop, Ui& ui, const TimeFields& at) {
  ChangeUnit unit(shop, ui);
  shop.config.backupTime = at;
  SaveConfigBlock(shop, ui);
  return unit.Commit();
}

// The log entry, then the copies; false after the message of a failed copy.
bool CopyBackupSet(Shop& shop, Ui& ui, const std::filesystem::path& target, const TimeFields& at) {
  ui.WaitCursor(true);
  AppendLogEntry(shop, ui,
                 Format("\r\n%d:%d %d/%d/%d File backup\r\n", at.hour, at.minute, at.day, at.month, at.year),
                 LogFailureMessage::Problem);
  // The copies are of the files as they stand on disk, the entry among them.
  if (!CheckpointJournal(shop)) {
    ui.WaitCursor(false);
    ui.Message("Unable to open file", "Problem", MessageButtons::Ok);
    return false;
  }
  ProgressReport progress(ui, "Backup", static_cast<long long>(std::size(kBackupSet)));
  for (std::size_t copied = 0; copied < std::size(kBackupSet); ++copied) {
    const char* name = kBackupSet[copied];
    progress.Step(Format("Backup: copying %s", name), static_cast<long long>(copied));
    if (const Status copied = CopyFileAtomically(shop.File(name), target / name); !copied) {
      RecordFailure(shop, copied);
      ui.WaitCursor(false);
      ui.Message("Unable to open file", "Problem", MessageButtons::Ok);
      return false;
    }
  }
  ui.WaitCursor(false);
  return true;
}

std::string LastBackupText(const TimeFields& at) {
  // MinutesOf reads this text back, so the two formats must stay in step.
  return Format("%04d-%02d-%02d %02d:%02d", at.year, at.month, at.day, at.hour, at.minute);
}

// Minutes since 1970 of a "YYYY-MM-DD HH:MM" text; nothing for another text.
std::optional<long long> MinutesOf(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char tail = 0;
  const std::string copy(text);
  // The extra %c detects trailing text: a sixth converted item means something follows the minute,
  // and a result below five means a part is missing.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5)
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
    return std::nullopt;
  return DaysFromCivil(year, month, day) * 24 * 60 + hour * 60 + minute;
}

constexpr long long kMinutesPerDay = 24 * 60;

}  // namespace

void Backup(Shop& shop, Ui& ui) {
  TimeStamp(shop);
  const TimeFields at = TimeFieldsOf(shop.lastReading);
  if (!SaveBackupTime(shop, ui, at)) return;

  const std::optional<std::string> answer = PathPrompt(ui, "Backup: enter the directory", OfferedDirectory(shop));
  if (!answer) return;
  // A relative name is taken from the data directory, the program's working one.
  const std::filesystem::path target = shop.dataDir / *answer;
  if (IsShopDirectory(shop, target)) {
    ui.Message("That is the shop's own directory: a backup must go elsewhere.", "Problem", MessageButtons::Ok);
    return;
  }
  if (CarefulEntry(shop) && !OfferToCreateFolder(ui, target, *answer, "File backup")) return;

  if (!CopyBackupSet(shop, ui, target, at)) return;
  // Offered next time; a settings file that cannot be written keeps it for this run.
  shop.settings.Set(kBackupDirectoryKey, *answer);
  shop.settings.Set(kLastBackupKey, LastBackupText(at));
  ui.Message("Complete", "File backup", MessageButtons::Ok);
}

void AutomaticBackup(Shop& shop, Ui& ui) {
  if (!shop.settings.GetBool(kAutomaticBackupKey, true)) return;
  const std::string directory = shop.settings.Get(kBackupDirectoryKey);
  if (directory.empty()) return;
  TimeStamp(shop);
  const TimeFields at = TimeFieldsOf(shop.lastReading);
  const std::optional<long long> last = MinutesOf(shop.settings.Get(kLastBackupKey));
  const std::optional<long long> now = MinutesOf(LastBackupText(at));
  if (last && now && *now - *last <= kMinutesPerDay) return;
  const std::filesystem::path target = shop.dataDir / directory;
  if (IsShopDirectory(shop, target)) return;

  ui.Notice(true);
  const bool done = SaveBackupTime(shop, ui, at) && CopyBackupSet(shop, ui, target, at);
  ui.Notice(false);
  if (!done) {
    ui.Message(Format("The automatic backup to %s could not be made.", Latin1FromUtf8(directory).c_str()), "File backup",
               MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  shop.settings.Set(kLastBackupKey, LastBackupText(at));
}

void ToggleAutomaticBackup(Shop& shop, Ui& ui) {
  // The default passed here must match the one AutomaticBackup reads with, or an unset switch
  // would toggle from the wrong state.
  ToggleSetting(shop, ui, kAutomaticBackupKey, true);
}

}  // namespace ct
