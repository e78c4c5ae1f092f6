#include "data/Backup.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "core/AtomicCopy.h"
#include "core/FixedText.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "platform/PromptDialog.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "records/ShopFiles.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"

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
  if (!shopDir.has_filename()) shopDir = shopDir.parent_path();
  return (shopDir.parent_path() / "backup").string();
}

bool IsShopDirectory(const Shop& shop, const std::filesystem::path& target) {
  std::error_code ec;
  return std::filesystem::equivalent(target, shop.dataDir, ec);
}

}  // namespace

void Backup(Shop& shop, Ui& ui) {
  TimeStamp(shop);
  const TimeFields at = TimeFieldsOf(shop.lastReading);
  shop.config.backupTime = at;
  if (!SaveConfigBlock(shop, ui)) return;

  const std::optional<std::string> answer = PathPrompt(ui, "Backup: enter the directory", OfferedDirectory(shop));
  if (!answer) return;
  // A relative name is taken from the data directory, the program's working one.
  const std::filesystem::path target = shop.dataDir / *answer;
  if (IsShopDirectory(shop, target)) {
    ui.Message("That is the shop's own directory: a backup must go elsewhere.", "Problem", MessageButtons::Ok);
    return;
  }

  ui.WaitCursor(true);
  AppendLogEntry(shop, ui,
                 Format("\r\n%d:%d %d/%d/%d File backup\r\n", at.hour, at.minute, at.day, at.month, at.year),
                 LogFailureMessage::Problem);
  ProgressReport progress(ui, "Backup", static_cast<long long>(std::size(kBackupSet)));
  for (std::size_t copied = 0; copied < std::size(kBackupSet); ++copied) {
    const char* name = kBackupSet[copied];
    progress.Step(Format("Backup: copying %s", name), static_cast<long long>(copied));
    if (CopyFileAtomically(shop.File(name), target / name) != CopyResult::Done) {
      ui.WaitCursor(false);
      ui.Message("Unable to open file", "Problem", MessageButtons::Ok);
      return;
    }
  }
  ui.WaitCursor(false);
  // Offered next time; a settings file that cannot be written keeps it for this run.
  shop.settings.Set(kBackupDirectoryKey, *answer);
  ui.Message("Complete", "File backup", MessageButtons::Ok);
}

}  // namespace ct
