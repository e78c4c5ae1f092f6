#include "takings/TakingsList.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/MonthLengths.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "lists/DailyTakingsList.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "takings/TakingsStartIndex.h"

namespace ct {
namespace {

// The answer is read by position, so it keeps the DD-MM-YYYY layout.
std::int32_t ValueAt(std::string_view answer, std::size_t from, std::size_t count) {
  return from < answer.size() ? ParseDecimal(answer.substr(from, count)) : 0;
}

// Two weeks back, into the month before when today's day is 14 or less.
TakingsStart Suggestion(const ClockReading& today) {
  if (today.day > 14) return {today.day - 14, today.month, today.year, 0};
  const int month = today.month == 1 ? 12 : today.month - 1;
  const int year = today.month == 1 ? today.year - 1 : today.year;
  return {today.day - 14 + PreviousMonthLength(today.month, today.year), month, year, 0};
}

// What careful entry says of a start that is no date the list can begin at:
// the first and the last day it can.
std::string StartRange(const ClockReading& today) {
  const bool firstOfMonth = today.day == 1;
  const int lastDay = firstOfMonth ? PreviousMonthLength(today.month, today.year) : today.day - 1;
  const int lastMonth = firstOfMonth ? (today.month == 1 ? 12 : today.month - 1) : today.month;
  const int lastYear = firstOfMonth && today.month == 1 ? today.year - 1 : today.year;
  return Format("Non valid date: please type a day from 01-%02d-%d to %02d-%02d-%d, as DD-MM-YYYY.", today.month,
                today.year - 1, lastDay, lastMonth, lastYear);
}

}  // namespace

void TakingsList(Shop& shop, Ui& ui) {
  const ClockReading& today = shop.startUpTime;
  const TakingsStart suggested = Suggestion(today);
  std::string initial = Format("%2d-%2d-%d", suggested.day, suggested.month, suggested.year);
  TakingsStart start;
  // Without careful entry a date refused ends the command.
  for (;;) {
    const std::optional<std::string> answer =
        PromptDialog(ui, Format("From (Earliest 01-%2d-%d):", today.month, today.year - 1), initial);
    if (!answer) return;
    start.day = ParseDecimal(*answer);
    start.month = ValueAt(*answer, 3, 2);
    start.year = ValueAt(*answer, 6, 4);
    const std::optional<int> index = TakingsStartIndex(start.day, start.month, start.year, today);
    if (index) {
      start.startIndex = *index;
      break;
    }
    if (!CarefulEntry(shop)) {
      ui.Message("Non valid date", "Problem", MessageButtons::Ok, MessageIcon::Warning);
      return;
    }
    ui.Message(StartRange(today), "Problem", MessageButtons::Ok, MessageIcon::Warning);
    initial = *answer;
  }
  ShowTakingsList(shop, ui, start);
}

void AdjustTakings(Shop& shop, Ui& ui) {
  const std::optional<float> takings =
      AskAmount(ui, EntryRulesOf(shop), "Takings adjustment:", Format("%.2f", shop.config.takingsToday));
  if (!takings) return;
  // ct.cfg and the log line take the new figure together, so the file agrees
  // with the log even without the exit save. A log that cannot be opened
  // loses only its line; a disk that refuses both keeps the old figure.
  ChangeUnit unit(shop, ui);
  shop.config.takingsToday = *takings;
  SaveConfigBlock(shop, ui);
  AppendLogEntry(shop, ui, Format("\r\nTakings adjustment: %.2f\r\n", shop.config.takingsToday),
                 LogFailureMessage::FatalError);
  unit.Commit();
}

void PurgeTakings(Shop& shop, Ui& ui) {
  if (ui.Message("Are you sure?", "Purge entire takings history", MessageButtons::OkCancel) != Reply::Ok) return;
  for (float& day : shop.config.dailyTakings) day = 0.0f;
}

}  // namespace ct
