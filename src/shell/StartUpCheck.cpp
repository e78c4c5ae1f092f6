#include "shell/StartUpCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <system_error>
#include <vector>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "core/MonthLengths.h"
#include "data/ConfigFile.h"
#include "records/DayChange.h"
#include "data/OperationsLog.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "platform/Ui.h"
#include "core/Calendar.h"
#include "reservations/ReservationFile.h"
#include "shell/RecordFileLoad.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"
#include "shop/DueDates.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {

bool AskUsageGap(Shop& shop, Ui& ui) {
  const TimeFields& off = shop.config.switchOffTime;
  const std::string text = Format("Warning: Usage gap from %d/%d/%d", off.day, off.month, off.year);
  const std::string caption = Format("If system date %s is correct select OK", DateTextOf(shop.startUpTime).c_str());
  return ui.Message(text, caption, MessageButtons::OkCancel) == Reply::Ok;
}

// A start-up change that the journal holds but a file refused has shown its
// message; the start stops there, and the next start finishes the change
// before it reads anything.
bool ReachedTheFiles(const Shop& shop, bool committed) { return committed && !shop.journal.HasPending(); }

}  // namespace

bool StartUpCheck(Shop& shop, Ui& ui) {
  if (!LoadFilmFile(shop, ui) || !LoadMemberFile(shop, ui) || !LoadStockFile(shop, ui)) return false;
  if (!LoadConfigBlock(shop, ui)) return false;

  const ClockReading& now = shop.startUpTime;
  if (WrapAndStartFirstRun(shop.config, now) && !ReachedTheFiles(shop, CreateReservationFile(shop, ui))) return false;
  if (!RollOverLogIfLarge(shop, ui)) return false;
  ApplyRunDefaults(shop.config);
  if (IsSameRunDay(shop.config, now)) return true;

  const std::optional<int> daysElapsed = DayRollOver(shop.config, now, [&] { return AskUsageGap(shop, ui); });
  if (!daysElapsed) return false;
  // The book moves on together with the day it moved to, or a crash before
  // the exit save would move it on again at the next start and drop a day's
  // reservations.
  ChangeUnit unit(shop, ui);
  if (!RotateReservationDays(shop, ui, *daysElapsed)) return false;
  SaveConfigBlock(shop, ui);
  return ReachedTheFiles(shop, unit.Commit());
}

void StartUpActivityCounts(Shop& shop) { shop.activity = KeptActivity(shop); }

}  // namespace ct
