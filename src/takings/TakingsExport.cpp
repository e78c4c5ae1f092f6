#include "takings/TakingsExport.h"

#include <filesystem>
#include <optional>

#include "core/AtomicFile.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "core/MonthLengths.h"
#include "core/Stamps.h"
#include "data/ShopFileGuard.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "records/ConfigBlock.h"
#include "shop/Shop.h"

namespace ct {
namespace {

struct Day {
  int day, month, year;
};

// The day before, by the shop's calendar, as the takings list counts.
Day DayBefore(Day d) {
  if (--d.day >= 1) return d;
  if (--d.month < 1) {
    d.month = 12;
    --d.year;
  }
  d.day = MonthLength(d.month, d.year);
  return d;
}

}  // namespace

std::string TakingsCsv(const Shop& shop) {
  const ClockReading& today = shop.startUpTime;
  // Position k of the history is the day k + 1 days before the start-up day.
  Day dates[ConfigBlock::kDailyTakingsDays];
  Day day{today.day, today.month, today.year};
  for (Day& date : dates) date = day = DayBefore(day);

  std::string csv = "date,weekday,takings\r\n";
  for (int k = ConfigBlock::kDailyTakingsDays - 1; k >= 0; --k) {
    const int weekday = ((today.dayOfWeek - (k + 1)) % 7 + 7) % 7;
    csv += Format("%04d-%02d-%02d,%s,%.2f\r\n", dates[k].year, dates[k].month, dates[k].day, kWeekdayNames[weekday],
                  static_cast<double>(shop.config.dailyTakings[k]));
  }
  return csv;
}

void ExportTakings(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer = PathPrompt(ui, "Takings file (CSV):", "takings.csv");
  if (!answer || answer->empty()) return;
  // A name without a directory goes into the working directory, the data directory.
  const std::filesystem::path target = shop.dataDir / *answer;
  if (RefusedAsShopFile(shop, ui, target)) return;
  if (!ReplaceFileAtomically(target, TakingsCsv(shop))) {
    ui.Message("Unable to open file.", "Problem", MessageButtons::Ok);
    return;
  }
  ui.Message("Complete.", "Export takings", MessageButtons::Ok);
}

}  // namespace ct
