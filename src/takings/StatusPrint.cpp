/*
 * Draws the status report as text rows on a single printed page, each placed by its row number
 * times the line height. PrintStatus wraps one StatusPage in a print job, and Draw fills the page
 * from top to bottom. The order inside Draw matters: TimeStamp and ActivityCounts run before the
 * rows that read the clock reading and the activity figures. The monthly totals come last and take
 * one row for each month shown.
 */
#include "takings/StatusPrint.h"

#include <optional>
#include <string>

#include "core/FixedText.h"
#include "core/MonthLengths.h"
#include "core/Stamps.h"
#include "data/ActivityCounts.h"
#include "platform/Ui.h"
#include "print/DocumentNames.h"
#include "print/PrintJob.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"
#include "takings/TakingsStartIndex.h"

namespace ct {
namespace {

// Only months whose every day lies inside the history get their total.
constexpr int kMonthTotalBelow = 366;

// "%.2f%%" of part x 100 / whole when both are non-zero, else "0.00%".
std::string Percentage(float part, float whole) {
  // A zero whole must not reach the division; 50 of 200 gives "25.00%".
  return part != 0 && whole != 0 ? Format("%.2f%%", part * 100 / whole) : std::string("0.00%");
}

class StatusPage {
 public:
  StatusPage(Shop& shop, Ui& ui, PrintDevice& device) : shop_(shop), ui_(ui), device_(device) {
    // Font sizes are an eightieth of the page, so the layout follows the printer's resolution:
    // 4800 units of height give 60.
    fontHeight_ = device.PrintableHeight() / 80;
    fontWidth_ = device.Width() / 80;
  }

  void Draw() {
    const ClockReading& start = shop_.startUpTime;
    const ConfigBlock& config = shop_.config;
    const char* weekday = kWeekdayNames[start.dayOfWeek % 7];
    Font(true);
    TimeStamp(shop_);
    const ClockReading& now = shop_.lastReading;
    // The time is the latest reading, but weekday and date are those of the start-up, so a run
    // past midnight still prints under the day it began.
    Row(0, Format("powerdown %02d:%02d %s %02d/%02d/%d", now.hour, now.minute, weekday, start.day, start.month,
                  start.year));
    Row(1, Format("Today's takings: %.2f", config.takingsToday));
    Font(false);
    Row(3, "Status:");
    Row(4, Format("Ontime: %02d:%02d  Transaction number: %d", start.hour, start.minute, config.transactionNumber));
    Row(5, Format("Films on the system: %d, Members on the system: %d", shop_.films.index.onSystemCount,
                  shop_.members.index.onSystemCount));
    Row(6, Format("New members: %d", config.newMembersToday));
    ActivityCounts(shop_, ui_);
    const ActivityFigures& activity = shop_.activity;
    Row(7, Format("Active Members: %d, Active films: %d", activity.activeMembers, activity.filmsOnLoan));
    Row(8, Format("Overdue: %d", activity.overdueCount));
    Row(9, Format("Today Rent: %d Return: %d", config.rentalsToday, config.returnsToday));
    Row(10, Format("Yesterday Rent: %d Return: %d", config.rentalsYesterday, config.returnsYesterday));
    // Position 0 is the day before the start, so position 6 is seven days back, the same weekday.
    RowWithFigure(12, Format("Today vs. last %s: ", weekday), Percentage(config.takingsToday, config.dailyTakings[6]));
    RowWithFigure(13, "Current vs. last week: ",
                  Percentage(activity.currentWeekTakings, activity.lastWeekTakings));
    Row(14, Format("Last weeks total: %.2f", activity.lastWeekTakings));
    Row(15, Format("Current weeks total: %.2f", activity.currentWeekTakings));
    Font(true);
    Row(17, "Monthly totals:");
    MonthlyTotals(18);
  }

 private:
  void Font(bool bold) { device_.SelectFont(fontHeight_, fontWidth_, bold); }
  void Row(int row, const std::string& text) { device_.DrawText(0, row * device_.LineHeight(), text); }
  // The figure stands 10 units after the text, measured in average characters.
  void RowWithFigure(int row, const std::string& text, const std::string& figure) {
    Row(row, text);
    device_.DrawText(static_cast<int>(text.size()) * fontWidth_ + 10, row * device_.LineHeight(), figure);
  }

  // From this month last year to last month, each whole month's total on the
  // row of its last day, then this month so far with today's takings.
  void MonthlyTotals(int row) {
    const ClockReading& today = shop_.startUpTime;
    const float* days = shop_.config.dailyTakings;
    int day = 1, month = today.month, year = today.year - 1;
    const std::optional<int> first = TakingsStartIndex(day, month, year, today);
    // The position counts down as the date moves forward; on 15 March 1999 the walk starts at 1
    // March 1998, position 378. Without a valid start, -1 skips the loop.
    for (int position = first.value_or(-1); position >= 0; --position) {
      const int length = MonthLength(month, year);
      // Tested on the month's last day. The highest position let through is 365, so a 31-day month
      // reads up to 395, within the 401 days kept.
      if (day == length && position < kMonthTotalBelow) {
        float sum = 0;
        // Older days have higher positions, so this runs from the last day back to the 1st.
        for (int k = position; k < position + length; ++k) sum += days[k];
        Row(row++, Format("%-10s %d: %.2f", kMonthNames[month - 1], year, sum));
      }
      if (++day > length) {
        day = 1;
        if (++month > 12) {
          month = 1;
          ++year;
        }
      }
    }
    float sum = shop_.config.takingsToday;
    // The days of this month before today: on the 15th positions 0 to 13, on the 1st none.
    for (int k = 0; k <= today.day - 2; ++k) sum += days[k];
    Row(row, Format("%-10s %d: %.2f", kMonthNames[today.month - 1], today.year, sum));
  }

  Shop& shop_;
  Ui& ui_;
  PrintDevice& device_;
  int fontHeight_ = 0;
  int fontWidth_ = 0;
};

}  // namespace

void PrintStatus(Shop& shop, Ui& ui) {
  SinglePageJob(ui, kStatusDocument, [&](PrintPage& page) { StatusPage(shop, ui, page.Device()).Draw(); });
}

}  // namespace ct
