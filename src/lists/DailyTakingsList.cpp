// The takings list: one row per past day from a start date up to the day
// before today, each month's total beside its last day.

#include "lists/DailyTakingsList.h"

#include <string>

#include "core/FixedText.h"
#include "core/MonthLengths.h"
#include "records/ConfigBlock.h"
#include "data/ListWindow.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Padded to one width, and in the order that (k - w + 7) mod 7 picks from.
constexpr const char* kPaddedWeekdays[7] = {"Saturday ", "Friday   ", "Thursday ", "Wednesday",
                                            "Tuesday  ", "Monday   ", "Sunday   "};

// The month total is shown only where the whole month lies in the history.
constexpr int kMonthTotalBelow = 366;

class TakingsRows : public ListSource {
 public:
  explicit TakingsRows(const TakingsStart& start) : day_(start), k_(start.startIndex) {}

  bool Fill(Shop& shop, Ui&, ListRows& rows) override {
    const ConfigBlock& config = shop.config;
    const int startUpWeekday = shop.startUpTime.dayOfWeek;
    for (; k_ >= 0 && !rows.Full(); --k_, NextDay()) {
      const int monthLength = MonthLength(day_.month, day_.year);
      std::string monthTotal;
      if (day_.day == monthLength && k_ < kMonthTotalBelow) {
        float sum = 0.0f;
        for (int i = k_; i < k_ + monthLength; ++i) sum += config.dailyTakings[i];
        monthTotal = Format("Month: %.2f", sum);
      }
      rows.Add({},
               Format("%-20s%2d/%2d/%d", kPaddedWeekdays[(k_ - startUpWeekday + 7) % 7], day_.day, day_.month,
                      day_.year),
               Format("%.2f", config.dailyTakings[k_]), monthTotal);
    }
    return true;
  }

 private:
  void NextDay() {
    if (++day_.day <= MonthLength(day_.month, day_.year)) return;
    day_.day = 1;
    if (++day_.month > 12) {
      day_.month = 1;
      ++day_.year;
    }
  }

  TakingsStart day_;  // the date of the next row
  int k_;             // its position in the daily takings; below 0 when the last day has been shown
};

}  // namespace

void ShowTakingsList(Shop& shop, Ui& ui, const TakingsStart& start) {
  // The history holds 401 days; a position outside it has nothing to show.
  if (start.startIndex < 0 || start.startIndex >= ConfigBlock::kDailyTakingsDays) return;
  TakingsRows rows(start);
  ShowPagedList(shop, ui, "Takings list", rows, {"", "Day", "Takings", "Month"});
}

}  // namespace ct
