#include "shell/StartUp.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "core/Journal.h"
#include "data/Backup.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "shell/Passwords.h"
#include "shell/StartUpCheck.h"
#include "films/FilmDialogs.h"
#include "lists/PrintSetup.h"
#include "lists/ReservationList.h"
#include "members/MemberDialogs.h"
#include "platform/Ui.h"
#include "reservations/ReservationFile.h"
#include "shop/FailureLog.h"
#include "shop/JournalCheckpoint.h"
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
  std::int64_t size = 0;
  if (const Status there = FileSizeOf(shop.File(kReservationFile), size); !there) {
    RecordFailure(shop, there);
    ui.Message("Data file: resn.dat, not present.", "Fatal error", MessageButtons::Ok);
    return false;
  }
  return ReadReservationDay(shop, ui, 0);
}

// Every change needs the directory: the journal lives there, and whole files
// are replaced beside their old selves. Refused here, before anything is read
// or written, rather than at the first sale.
bool DataDirectoryWritable(Shop& shop, Ui& ui) {
  Status status = TheFileSystem().CheckWritable(shop.dataDir);
  if (status) {
    const OpenedFile journal = OpenFile(shop.File(kJournalFile), OpenMode::WriteOrCreate);
    status = journal.status;
    // The journal's name must outlast a power cut before the first unit relies on it.
    if (status && journal.created) status = SyncDirectory(shop.dataDir);
  }
  if (status) return true;
  RecordFailure(shop, status);
  ui.Message(Format("The shop's data directory %s cannot be written (%s). Nothing has been changed.",
                    shop.dataDir.string().c_str(), status.Reason().c_str()),
             "Fatal error", MessageButtons::Ok);
  return false;
}

// A failure as a technician needs it to mend the disk: the file, by its name
// when it is one of the data directory's, and the system's reason.
std::string FailureText(const Shop& shop, const Status& failure) {
  const std::filesystem::path& file = failure.Path();
  const std::string name = shop.File(file.filename().string()) == file ? file.filename().string() : file.string();
  return name + ": " + failure.Reason();
}

// A run that died half-way through a change left it whole in the journal, or
// torn before any file was touched.
bool FinishInterruptedChange(Shop& shop, Ui& ui) {
  const RecoveryResult recovered = shop.journal.Recover();
  switch (recovered.outcome) {
    case RecoveryOutcome::Nothing:
    case RecoveryOutcome::Discarded:
      return true;
    case RecoveryOutcome::Applied:
      shop.pane.AppendLine("The last transaction before the interruption has been completed.");
      shop.pane.AppendLine("  ");
      return true;
    case RecoveryOutcome::Failed:
      break;
  }
  RecordFailure(shop, recovered.status);
  ui.Message(Format("The last transaction before the interruption cannot be completed (%s). "
                    "Nothing has been changed; start again once the disk can be written.",
                    FailureText(shop, recovered.status).c_str()),
             "Fatal error", MessageButtons::Ok);
  return false;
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
  // A print without a printer may offer the PDF route instead.
  ui.whenNoPrinter = [&shop, &ui] { return OfferPrintRoute(shop, ui); };
  TimeStamp(shop);
  shop.startUpTime = shop.lastReading;
  if (!shop.lock.Acquire(shop.dataDir)) {
    ui.Message("Another copy of Cinetrove is already working on this shop's data.", "Problem",
               MessageButtons::Ok);
    shop.startupFailed = true;
    return false;
  }
  if (!DataDirectoryWritable(shop, ui) || !FinishInterruptedChange(shop, ui)) {
    shop.startupFailed = true;
    return false;
  }
  shop.settings = Settings::Load(shop.File(kSettingsFile));
  if (!StartUpCheck(shop, ui)) {
    shop.startupFailed = true;
    return false;
  }
  // Password control stays on across runs until the owner switches it off;
  // a command line beginning with the password lifts it for this run.
  shop.passwordMode = PasswordControlKept(shop) ? PasswordMode::On : PasswordMode::Off;
  if (shop.commandLine.size() >= 4 && std::memcmp(shop.commandLine.data(), shop.config.password, 4) == 0)
    shop.passwordMode = PasswordMode::Off;

  const std::string switchedOn =
      LogEntryPrefix(shop) + Format("  Switched on. Passwords: %s\r\n", PasswordState(shop));
  if (!AppendLogEntry(shop, ui, switchedOn, LogFailureMessage::Problem)) return true;

  if (!ReadTodaysReservations(shop, ui)) return true;
  if (shop.reservation.count != 0) ShowReservationList(shop, ui, 0);

  StartUpActivityCounts(shop);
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
  AutomaticBackup(shop, ui);
  TimeStamp(shop);
  // The day's totals and the switch-off entry are saved together.
  ChangeUnit unit(shop, ui);
  shop.config.switchOffTime = TimeFieldsOf(shop.lastReading);
  SaveConfigBlock(shop, ui);
  const std::string switchedOff =
      LogEntryPrefix(shop) + Format("  Switched off. Passwords: %s\r\n", PasswordState(shop));
  AppendLogEntry(shop, ui, switchedOff, LogFailureMessage::Problem);
  unit.Commit();
  // Everything on disk in the data files, the journal empty for the next start.
  CheckpointJournal(shop);
}

}  // namespace ct
