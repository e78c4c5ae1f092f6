#pragma once
// Print jobs on the default printer. A printout is a page routine: it is called
// once per page, draws that page and asks for another page while output is
// left. It keeps its own resume position (where the next page starts), so it is
// usually an object whose state lives across the calls of one job:
//
//   struct NumberPages {
//     ClockReading startUp;
//     int next = 1;  // resume position: the first number not yet printed
//     void operator()(PrintPage& page) {
//       page.DrawHeader("Numbers: ", startUp);
//       int row = kFirstBodyRow;
//       for (; next <= 100; ++next) {
//         page.DrawRow(row, Format("%d", next));
//         if (!page.RowFits(++row)) {
//           ++next;
//           page.NextPage();  // even after the last line: the closing line then opens the next page
//           return;
//         }
//       }
//       page.DrawClosingLine(row);  // "End output." one blank row below
//     }
//   };
//   NumberPages pages{shop.startUpTime};
//   PrintJob(ui, kListDocument, std::ref(pages));
//
// A routine that cannot open its file shows its message box and returns without
// NextPage(): the job ends after that page. Without a default printer nothing
// is printed and nothing is said, unless the Ui's whenNoPrinter offers a route. While a cancellable job runs, the main window
// is disabled and the "Cancel printing" box is the only window taking input;
// Cancel stops the job after the page being printed and drops the document.

#include <functional>
#include <memory>
#include <string_view>

#include "core/Clock.h"
#include "platform/Ui.h"

namespace ct {

// One page as its routine sees it. The measurements are read from the device
// for every page.
class PrintPage {
 public:
  PrintPage(PrintDevice& device, int pageNumber);

  int PageNumber() const { return pageNumber_; }
  int LineHeight() const { return lineHeight_; }
  int PrintableHeight() const { return printableHeight_; }
  int Width() const { return width_; }

  bool RowFits(int row) const;
  // How wide the text prints on this page's device.
  int TextWidth(std::string_view text) const { return device_.TextWidth(text); }
  // Text at x = 0, y = row x line height, as formatted: no wrapping.
  void DrawRow(int row, std::string_view text);
  // Text ending at the right edge of the printable width.
  void DrawRowRight(int row, std::string_view text);
  // The page header on row 0: title, start-up date and page number.
  void DrawHeader(std::string_view title, const ClockReading& startUp);
  // "End output." one blank row below `nextRow - 1`, the last row used; it is
  // drawn whether or not it fits.
  void DrawClosingLine(int nextRow);

  // Asks for another page after this one: the page number goes up by exactly 1.
  void NextPage() { nextPageAsked_ = true; }
  bool NextPageAsked() const { return nextPageAsked_; }

  PrintDevice& Device() { return device_; }

 private:
  PrintDevice& device_;
  int pageNumber_;
  int lineHeight_;
  int printableHeight_;
  int width_;
  bool nextPageAsked_ = false;
};

using PageRoutine = std::function<void(PrintPage&)>;

// The default printer, or the device the Ui's whenNoPrinter offers instead.
std::unique_ptr<PrintDevice> OpenPrinter(Ui& ui);

// The cancellable job: pages until the routine stops asking for more, the
// device refuses a page, or the operator cancels.
// `job` names it in the spooler where that differs from `document`.
void PrintJob(Ui& ui, std::string_view document, const PageRoutine& routine, std::string_view job = {});

// One page, without the cancel box; the main window stays enabled.
void SinglePageJob(Ui& ui, std::string_view document, const PageRoutine& routine, std::string_view job = {});

// Several documents under one cancel box (the mailmerge prints one per
// letter). Holds the printer, the disabled main window and the box for its
// lifetime.
class CancellablePrinting {
 public:
  explicit CancellablePrinting(Ui& ui);
  ~CancellablePrinting();
  CancellablePrinting(const CancellablePrinting&) = delete;
  CancellablePrinting& operator=(const CancellablePrinting&) = delete;

  // False without a default printer: then nothing else does anything.
  bool HasPrinter() const { return device_ != nullptr; }
  // Runs the pages of one document. False when the device would not begin it.
  bool RunDocument(std::string_view document, const PageRoutine& routine, std::string_view job = {});
  // The operator pressed Cancel in the box.
  bool Cancelled() const { return cancelled_; }

 private:
  std::unique_ptr<PrintDevice> device_;
  bool cancelled_ = false;
};

}  // namespace ct
