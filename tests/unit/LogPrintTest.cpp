#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LogPrint.h"
#include "support/PrintingUi.h"

namespace ct {
namespace {

// The date found so near the start of the log that the 16 characters before
// its end reach past the first byte: printing starts at the first byte, and
// nothing of the log is lost.
TEST(LogPrint, ADateInTheFirstBytesPrintsFromTheStart) {
  test::TestShop t;
  t.shop.startUpTime = t.clock.Now();
  test::WriteFileBytes(t.File("bun4.dat"), "On 07/03/1998 x\r\nnext line\r\n");
  test::PrintingUi ui;
  PrintTodaysLog(t.shop, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.Drawn(), (std::vector<std::string>{"0 0 Log file: 07/03/1998      Page: 1", "0 20 On 07/03/1998 x",
                                                  "0 30 next line", "0 50 End output."}));
}

// A line without a carriage return is printed in pieces of 255 characters,
// so a log with no line breaks is printed whole, page after page.
TEST(LogPrint, ALineWithoutBreaksIsPrintedInPiecesOf255) {
  test::TestShop t;
  t.shop.startUpTime = t.clock.Now();
  test::WriteFileBytes(t.File("bun4.dat"), std::string(600, 'x'));
  test::PrintingUi ui;
  PrintLogFile(t.shop, ui);
  EXPECT_EQ(ui.Drawn(), (std::vector<std::string>{"0 0 Log file: 07/03/1998      Page: 1", "0 20 " + std::string(255, 'x'),
                                                  "0 30 " + std::string(255, 'x'), "0 40 " + std::string(90, 'x'),
                                                  "0 60 End output."}));
}

}  // namespace
}  // namespace ct
