#pragma once
// The takings history for the accountant: a CSV file a spreadsheet opens as it
// is (RFC 4180: a heading line, comma-separated fields, CRLF line ends; UTF-8;
// ISO dates), one line per day of the history, oldest first.

#include <string>

namespace ct {

struct Shop;
class Ui;

// "date,weekday,takings" and then "1998-03-06,Friday,12.50" for each of the
// 401 days before the start-up day.
std::string TakingsCsv(const Shop& shop);

// Reports, "Export takings (CSV)": asks for the file, refuses the shop's own
// files, and writes it whole or not at all.
void ExportTakings(Shop& shop, Ui& ui);

}  // namespace ct
