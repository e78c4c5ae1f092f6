#pragma once
// The takings day by day in the list window.

namespace ct {

struct Shop;
class Ui;

// From the start date on, which lies startIndex + 1 days before today
// (startIndex is its position in the daily takings, 0 to 400).
struct TakingsStart {
  int day = 0;
  int month = 0;
  int year = 0;
  int startIndex = 0;
};
void ShowTakingsList(Shop& shop, Ui& ui, const TakingsStart& start);

}  // namespace ct
