/*
 * Checks how long text is broken into rows, when a page counts as full, and what a print job sends
 * to a printer that writes down its orders. CountingPages plays the page routine: the job calls it
 * for a page, it draws, and it asks for another page through NextPage, keeping its place between
 * calls. The tests set sizes, refusals or a cancel on ui.printer before the job runs. Afterwards
 * they compare ui.printer.lines, the orders in sequence, and ui.printer.cancelBox, where true is
 * the box opening and false its closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FixedText.h"
#include "print/DocumentNames.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "print/WrappedRows.h"
#include "support/PrintingUi.h"

namespace ct {
namespace {

using Lines = std::vector<std::string>;

// Prints `count` numbered lines under a header, as the list routines do.
struct CountingPages {
  int count = 0;
  // Kept between calls, so the second page starts with the line after the last one drawn.
  int next = 0;
  int calls = 0;
  void operator()(PrintPage& page) {
    ++calls;
    page.DrawHeader("Count: ", MakeReading(7, 3, 1998, 9, 5));
    int row = kFirstBodyRow;
    for (; next < count; ++next) {
      page.DrawRow(row, Format("line %d", next + 1));
      // The row is moved on first, so the question is whether another line would fit below the one
      // just drawn.
      if (!page.RowFits(++row)) {
        // The return skips the loop's own step, and without this one the last line of a page would
        // be printed again on the next.
        ++next;
        page.NextPage();
        return;
      }
    }
    page.DrawClosingLine(row);
  }
};

// Rows of ten characters, one unit each: a break at the last space that
// fits, the spaces at it dropped, a word longer than a row cut at its end.
TEST(WrappedRows, BreakAtTheLastSpaceThatFits) {
  // Each character measures one unit, so the width of 10 below is ten characters. "one two three
  // four" has "one two th" within the width and goes back to the space after "two".
  const TextMeasure characters = [](std::string_view text) { return static_cast<int>(text.size()); };
  const struct {
    std::string_view line;
    std::vector<std::string_view> rows;
  } cases[] = {
      {"", {""}},
      {"ten chars!", {"ten chars!"}},
      {"ten chars! and more", {"ten chars!", "and more"}},  // the space just past the row
      {"one two three four", {"one two", "three four"}},
      {"wide    gap here", {"wide", "gap here"}},
      {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {" abcdefghijklm", {" abcdefghi", "jklm"}},  // only a leading space: cut
      {"trailing       ", {"trailing"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrappedRows(c.line, 10, characters), c.rows) << c.line;
}

TEST(PrintJob, RowFitsCountsTwoUnitsMorePerRow) {
  // A row takes the line height plus 2: row 10 with lines of 8 needs 10 * 10 = 100, which still
  // fits in 100.
  EXPECT_TRUE(RowFits(10, 8, 100));   // 100 <= 100
  EXPECT_FALSE(RowFits(11, 8, 100));  // 110
  EXPECT_TRUE(RowFits(66, 8, 660));
  EXPECT_FALSE(RowFits(2, 1000000000, 100));  // no overflow on a huge line height
  EXPECT_EQ(PageHeader("Numeric member list: ", MakeReading(7, 3, 1998, 9, 5), 12),
            "Numeric member list: 07/03/1998      Page: 12");
}

TEST(PrintJob, NineBodyRowsOnAPageOf100WithLinesOf8AndTheTenthOpensPage2) {
  test::TestShop t;
  test::PrintingUi ui;
  ui.printer.lineHeight = 8;
  // The body starts on row 2 and row 10 is the last to fit, since 10 * (8 + 2) = 100, which makes
  // nine lines.
  ui.printer.printableHeight = 100;
  CountingPages pages{10};
  // std::ref hands over this very object, so its counters can be read after the job.
  PrintJob(ui, kListDocument, std::ref(pages));
  Lines expected = {"BEGIN Cinetrove", "PAGE 1", "0 0 Count: 07/03/1998      Page: 1"};
  for (int i = 1; i <= 9; ++i) expected.push_back(Format("0 %d line %d", (i + 1) * 8, i));
  expected.insert(expected.end(), {"PAGE 2", "0 0 Count: 07/03/1998      Page: 2", "0 16 line 10",
                                   "0 32 End output.", "END"});
  EXPECT_EQ(ui.printer.lines, expected);
  EXPECT_EQ(ui.printer.cancelBox, (std::vector<bool>{true, false}));
}

TEST(PrintJob, AnEmptyPrintoutIsOnePageWithHeaderAndClosingLineOnRow3) {
  test::PrintingUi ui;
  CountingPages pages{0};
  PrintJob(ui, kLogDocument, std::ref(pages));
  EXPECT_EQ(ui.printer.lines, (Lines{"BEGIN Cinetrove log", "PAGE 1", "0 0 Count: 07/03/1998      Page: 1",
                                     "0 30 End output.", "END"}));
}

TEST(PrintJob, CancelDuringPage1DropsTheDocumentWithoutPage2) {
  test::PrintingUi ui;
  ui.printer.cancelOnPage = 1;
  CountingPages pages{200};
  PrintJob(ui, kListDocument, std::ref(pages));
  EXPECT_EQ(pages.calls, 1);
  EXPECT_EQ(ui.printer.lines.back(), "ABORT");
  // The box closed itself and enabled the window: the job does not close it again.
  EXPECT_EQ(ui.printer.cancelBox, std::vector<bool>{true});
}

TEST(PrintJob, RefusedStepsEndTheJobAndCloseTheBox) {
  {
    test::PrintingUi ui;
    ui.printer.refuseDocument = true;
    CountingPages pages{5};
    PrintJob(ui, kListDocument, std::ref(pages));
    // The box was opened before the document was refused, so it has to be closed although no page
    // was drawn.
    EXPECT_EQ(pages.calls, 0);
    EXPECT_TRUE(ui.printer.lines.empty());
    EXPECT_EQ(ui.printer.cancelBox, (std::vector<bool>{true, false}));
  }
  {
    test::PrintingUi ui;
    ui.printer.refusePage = 2;
    CountingPages pages{200};
    PrintJob(ui, kListDocument, std::ref(pages));
    EXPECT_EQ(pages.calls, 1);
    // Page 1 is already printed when page 2 is refused, so the document is ended and not aborted.
    EXPECT_EQ(ui.printer.lines.back(), "END");
  }
}

TEST(PrintJob, NoDefaultPrinterPrintsNothingAndSaysNothing) {
  test::PrintingUi ui;
  ui.hasPrinter = false;
  CountingPages pages{5};
  PrintJob(ui, kListDocument, std::ref(pages));
  SinglePageJob(ui, kStatusDocument, std::ref(pages));
  // Both jobs share one counter, so 0 covers the two of them.
  EXPECT_EQ(pages.calls, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(PrintJob, SinglePageJobCallsTheRoutineOnceWithoutTheCancelBox) {
  test::PrintingUi ui;
  CountingPages pages{200};
  SinglePageJob(ui, kStatusDocument, std::ref(pages));
  // With 200 lines the routine does ask for a next page, and a single page job does not call it
  // again.
  EXPECT_EQ(pages.calls, 1);
  EXPECT_TRUE(ui.printer.cancelBox.empty());
  EXPECT_EQ(ui.printer.lines.front(), "BEGIN Cinetrove status");
  EXPECT_EQ(ui.printer.lines.back(), "END");
}

TEST(PrintJob, MailmergeDocumentsShareOneBoxAndStopAfterCancel) {
  test::PrintingUi ui;
  int documents = 0;
  {
    // The inner scope destroys this object before the box is checked, so a second closing by its
    // destructor would show up as an extra false.
    CancellablePrinting printing(ui);
    ASSERT_TRUE(printing.HasPrinter());
    ui.printer.cancelOnPage = 1;
    // Three letters are due, but the cancel is looked at before each one, and the count stays at
    // 1.
    for (int letter = 0; letter < 3 && !printing.Cancelled(); ++letter) {
      if (printing.RunDocument(kListDocument, [](PrintPage& page) { page.DrawRow(11, "MR J SMITH"); }))
        ++documents;
    }
  }
  EXPECT_EQ(documents, 1);
  EXPECT_EQ(ui.printer.cancelBox, std::vector<bool>{true});
}

}  // namespace
}  // namespace ct
