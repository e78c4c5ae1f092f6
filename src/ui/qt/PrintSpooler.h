#pragma once
// The system's print spooler, asked directly. Qt hands a printout over to it
// without saying whether it was taken, so a queue that refuses jobs or a
// spooler that is not running would swallow the printout without a word.

#include <QString>

namespace ct::qt {

struct SpoolResult {
  bool taken = false;
  QString reason;   // why the spooler did not take the job
  QString waiting;  // taken, but the queue is stopped: why it waits
};

// Hands the PDF file to `queue` as one job named `title`.
SpoolResult SpoolPdf(const QString& queue, const QString& file, const QString& title);

// Why there is no printer to be had, when the machine has a spooler set up
// that does not answer; empty when it answers or none is set up.
QString SpoolerDown();

}  // namespace ct::qt
