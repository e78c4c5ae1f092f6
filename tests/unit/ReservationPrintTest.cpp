#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/FixedText.h"
#include "print/ReservationPrint.h"
#include "support/PrintingUi.h"

namespace ct {
namespace {

// 150 reservations in slots spread over the day, on pages of 60 rows (rows 0
// to 59 lie strictly inside 720 at 12 units a row): every one is printed once,
// over three pages, the header on every page without a page number.
TEST(ReservationPrint, ADayOf150ReservationsPrintsEachOnceOverThreePages) {
  ReservationDay day{};
  for (int slot = 0; slot < 150; ++slot) {
    const int at = slot + slot / 3;  // free slots in between
    day.slotState[at] = 1;
    SetText(day.filmText[at], Format("FILM %d", at));
    SetText(day.memberText[at], Format("MEMBER %d", at));
  }
  day.count = 150;
  test::PrintingUi ui;
  ui.printer.lineHeight = 10;
  ui.printer.printableHeight = 720;
  const std::string title = ReservationsTitle(6, 7, 3, 1998, 150);
  EXPECT_EQ(title, "Reservations: Saturday 7/3/1998  Total: 150");
  PrintReservationDay(ui, day, title);

  std::multiset<std::string> printed;
  int pages = 0, headers = 0, lastRow = 0;
  for (const std::string& line : ui.printer.lines) {
    if (line.rfind("PAGE", 0) == 0) ++pages;
    if (line == "0 0 " + title) ++headers;
    if (line.find("FILM") != std::string::npos) {
      printed.insert(line.substr(line.find(' ', 2) + 1));
      lastRow = std::stoi(line.substr(2)) / 10;
      EXPECT_LT(lastRow, 60);
    }
  }
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(headers, 3);
  EXPECT_EQ(printed.size(), 150u);
  EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()).size(), 150u);
  EXPECT_EQ(*printed.begin(), "1   FILM 0                         MEMBER 0");
  // "End output." one blank row below the last reservation.
  EXPECT_EQ(ui.printer.lines[ui.printer.lines.size() - 2], Format("0 %d End output.", (lastRow + 2) * 10));
}

}  // namespace
}  // namespace ct
