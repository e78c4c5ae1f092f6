#pragma once
// The status report on one printed page, with the monthly takings of the past
// year; the exits that print the status run it.

namespace ct {

struct Shop;
class Ui;

void PrintStatus(Shop& shop, Ui& ui);

}  // namespace ct
