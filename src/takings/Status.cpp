/*
 * Builds the status screen from the shop's configuration, indexes and activity figures, all dated
 * from the start-up time and not from the present moment. ShowStatus runs the activity count
 * first, has StatusLines format the texts, then gives each text a control id by its position and
 * groups the ids into titled blocks. The order of the texts, the ids and the blocks must therefore
 * stay in step.
 */
#include "takings/Status.h"

#include <utility>

#include "core/FixedText.h"
#include "core/MonthLengths.h"
#include "core/Stamps.h"
#include "data/ActivityCounts.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {
namespace {

template <class Record>
int HighestNumber(const RecordFile<Record>& file) {
  return file.index.pairs.empty() ? 0 : file.index.pairs.back().number;
}

}  // namespace

WeekEnding DaysBeforeStart(const Shop& shop, int days) {
  const ClockReading& today = shop.startUpTime;
  WeekEnding date{today.day - days, today.month, today.year};
  // Steps back one month at most, which is enough for the 1 and 8 days used here. Eight days
  // before 3 March gives day -5; adding February's 28 makes it 23 February. From 5 January, -3
  // plus 31 gives 28 December of the year before.
  if (date.day < 1) {
    // The month before's length, February's tested on the current year.
    date.day += PreviousMonthLength(today.month, today.year);
    date.month = today.month == 1 ? 12 : today.month - 1;
    if (today.month == 1) --date.year;
  }
  return date;
}

std::array<std::string, status_dialog::kLines> StatusLines(const Shop& shop) {
  const ClockReading& start = shop.startUpTime;
  const ConfigBlock& config = shop.config;
  const ActivityFigures& activity = shop.activity;
  const TimeFields& off = config.switchOffTime;
  const TimeFields& backup = config.backupTime;
  const WeekEnding a = DaysBeforeStart(shop, 1);
  const WeekEnding b = DaysBeforeStart(shop, 8);
  const char* weekday = kWeekdayNames[start.dayOfWeek % 7];
  std::string comparison;
  // Both weeks need takings: a zero last week would be a division by zero. The figure is this week
  // as a share of last week, so 150 against 200 shows 75.00%, not a change of -25%.
  if (activity.currentWeekTakings != 0 && activity.lastWeekTakings != 0) {
    comparison = Format("W/E %d/%d vs W/E %d/%d: %.2f%%", a.day, a.month, b.day, b.month,
                        activity.currentWeekTakings * 100 / activity.lastWeekTakings);
  } else {
    comparison = Format("W/E %d/%d/%d vs W/E %d/%d/%d: 0.00%%", a.day, a.month, a.year, b.day, b.month, b.year);
  }
  // The position in this list decides the control: the blocks in ShowStatus take 3, 3, 3, 5 and 6
  // lines in turn, 20 in all, so a text added or moved here shifts those after it into other
  // blocks.
  return {
      Format("Ontime: %02d:%02d", start.hour, start.minute),
      Format("Offtime: %02d:%02d %d/%d/%d", off.hour, off.minute, off.day, off.month, off.year),
      Format("Backup: %02d:%02d %d/%d/%d", backup.hour, backup.minute, backup.day, backup.month, backup.year),
      Format("Films on the system: %d", shop.films.index.onSystemCount),
      Format("Active: %d", activity.filmsOnLoan),
      Format("Highest film number: %d", HighestNumber(shop.films)),
      Format("Members on the system: %d", shop.members.index.onSystemCount),
      Format("Active: %d", activity.activeMembers),
      Format("Highest member number: %d", HighestNumber(shop.members)),
      Format("Today Rent: %d", config.rentalsToday),
      Format("Yesterday Rent: %d", config.rentalsYesterday),
      Format("Today Return: %d", config.returnsToday),
      Format("Yesterday Return: %d", config.returnsYesterday),
      Format("Overdue: %d", activity.overdueCount),
      Format("Today's takings: %.2f", config.takingsToday),
      Format("Last %s: %.2f", weekday, config.dailyTakings[6]),
      Format("Yesterday's takings: %.2f", config.takingsYesterday),
      Format("W/E %d/%d/%d: %-4.2f", a.day, a.month, a.year, activity.currentWeekTakings),
      Format("W/E %d/%d/%d total: %-4.2f", b.day, b.month, b.year, activity.lastWeekTakings),
      std::move(comparison),
  };
}

void ShowStatus(Shop& shop, Ui& ui) {
  // With the password mode on, the command ends without a message and without counting.
  if (shop.passwordMode == PasswordMode::On) return;
  // Must come before StatusLines, which reads its loan, member, overdue and weekly figures from
  // shop.activity.
  ActivityCounts(shop, ui);
  const ClockReading& start = shop.startUpTime;
  DialogModel dialog;
  dialog.resourceId = status_dialog::kResource;
  dialog.caption = Format("CINETROVE STATUS %s %d/%d/%d", kWeekdayNames[start.dayOfWeek % 7], start.day,
                          start.month, start.year);
  const std::array<std::string, status_dialog::kLines> lines = StatusLines(shop);
  std::vector<int> ids;
  for (int i = 0; i < status_dialog::kLines; ++i) {
    // Each line holds at most 39 characters.
    dialog.AddText(status_dialog::kFirstLine + i, {}, lines[i].substr(0, status_dialog::kLineChars),
                   status_dialog::kLineChars);
    ids.push_back(status_dialog::kFirstLine + i);
  }
  // Turns a control id into an offset in ids, so first and count must stay within the lines added
  // above.
  auto lineIds = [&](int first, int count) {
    return std::vector<int>(ids.begin() + (first - status_dialog::kFirstLine),
                            ids.begin() + (first - status_dialog::kFirstLine) + count);
  };
  dialog.layout.Rows("Session", lineIds(1800, 3));
  dialog.layout.Rows("Films", lineIds(1803, 3));
  dialog.layout.Rows("Members", lineIds(1806, 3)).Beside();
  dialog.layout.Rows("Rentals and returns", lineIds(1809, 5));
  dialog.layout.Rows("Takings", lineIds(1814, 6)).Beside();
  dialog.AddButton(1, "OK", true);
  ui.RunDialog(dialog);
}

}  // namespace ct
