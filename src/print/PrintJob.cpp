/*
 * Runs print jobs by calling a page routine once per page and passing its drawing on to the
 * device. Both kinds of job get their device from OpenPrinter, then name the job, begin the
 * document and begin a page, stopping where a step is refused. The cancellable job loops while the
 * routine asks for more pages; the single-page job ignores that request.
 */
#include "print/PrintJob.h"

#include "print/PageLayout.h"

namespace ct {

PrintPage::PrintPage(PrintDevice& device, int pageNumber)
    : device_(device),
      pageNumber_(pageNumber),
      lineHeight_(device.LineHeight()),
      printableHeight_(device.PrintableHeight()),
      width_(device.Width()) {}

bool PrintPage::RowFits(int row) const { return ct::RowFits(row, lineHeight_, printableHeight_); }

void PrintPage::DrawRow(int row, std::string_view text) { device_.DrawText(0, row * lineHeight_, text); }

void PrintPage::DrawRowRight(int row, std::string_view text) {
  device_.DrawTextRight(width_, row * lineHeight_, text);
}

void PrintPage::DrawHeader(std::string_view title, const ClockReading& startUp) {
  DrawRow(kHeaderRow, PageHeader(title, startUp, pageNumber_));
}

// With row 5 the last used, nextRow is 6 and the text lands on row 7, leaving row 6 blank.
void PrintPage::DrawClosingLine(int nextRow) { DrawRow(nextRow + 1, kEndOutput); }

std::unique_ptr<PrintDevice> OpenPrinter(Ui& ui) {
  std::unique_ptr<PrintDevice> device = ui.OpenDefaultPrinter();
  if (!device && ui.whenNoPrinter) device = ui.whenNoPrinter();
  return device;
}

CancellablePrinting::CancellablePrinting(Ui& ui) : device_(OpenPrinter(ui)) {
  if (device_) device_->ShowCancelBox(true);
}

CancellablePrinting::~CancellablePrinting() {
  // After a cancel the box has closed itself and enabled the window again.
  if (device_ && !cancelled_) device_->ShowCancelBox(false);
}

bool CancellablePrinting::RunDocument(std::string_view document, const PageRoutine& routine, std::string_view job) {
  // A cancel lasts as long as this object, so later documents under the same box are not begun.
  if (!device_ || cancelled_) return false;
  PrintDevice& device = *device_;
  device.NameJob(job.empty() ? document : job);
  if (!device.BeginDocument(document)) return false;
  int pageNumber = 1;
  for (;;) {
    if (!device.BeginPage()) break;
    // A new PrintPage starts with no next page asked for, so the routine must ask again on each
    // page.
    PrintPage page(device, pageNumber);
    routine(page);
    const bool ended = device.EndPage();
    // The abort check: the operator's events are let through while the page spools.
    if (device.CancelRequested()) cancelled_ = true;
    if (!ended || !page.NextPageAsked() || cancelled_) break;
    ++pageNumber;
  }
  // Tested after the loop, so a cancel drops the document even when the page also failed to end.
  if (cancelled_)
    device.AbortDocument();
  else
    device.EndDocument();
  return true;
}

void PrintJob(Ui& ui, std::string_view document, const PageRoutine& routine, std::string_view job) {
  CancellablePrinting printing(ui);
  if (printing.HasPrinter()) printing.RunDocument(document, routine, job);
}

void SinglePageJob(Ui& ui, std::string_view document, const PageRoutine& routine, std::string_view job) {
  const std::unique_ptr<PrintDevice> device = OpenPrinter(ui);
  if (!device) return;
  device->NameJob(job.empty() ? document : job);
  if (!device->BeginDocument(document)) return;
  // A refused page still leads to EndDocument, because the document has begun.
  if (device->BeginPage()) {
    PrintPage page(*device, 1);
    routine(page);
    device->EndPage();
  }
  device->EndDocument();
}

}  // namespace ct
