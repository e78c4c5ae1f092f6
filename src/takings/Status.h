#pragma once
// The shop's one-page summary of the day, shown in dialog 814 (command 1062
// and F12) and printed at the exits that ask for it.

#include <array>
#include <string>

namespace ct {

struct Shop;
class Ui;

namespace status_dialog {
inline constexpr int kResource = 814;
inline constexpr int kFirstLine = 1800;  // lines 1800 to 1819
inline constexpr int kLines = 20;
inline constexpr int kLineChars = 39;
}  // namespace status_dialog

// A day counted back from the start date, into the month before (December of
// the year before in January) when the day number falls below 1.
struct WeekEnding {
  int day = 0;
  int month = 0;
  int year = 0;
};
WeekEnding DaysBeforeStart(const Shop& shop, int days);

// The twenty lines of the dialog from the figures as last counted.
std::array<std::string, status_dialog::kLines> StatusLines(const Shop& shop);

// Command 1062: counts the activity and shows the dialog; nothing at all while
// password control is on.
void ShowStatus(Shop& shop, Ui& ui);

}  // namespace ct
