#pragma once
// The default printer as a print device, through Qt's printing: the system's
// default printer, or PDF files in a folder when the shop chose that route.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/Clock.h"
#include "platform/Ui.h"

class QWidget;

namespace ct::qt {

struct PrintRoute {
  std::filesystem::path pdfFolder;  // empty: the system's default printer
  const Clock* clock = nullptr;     // dates the PDF files' names
  std::function<void(const QString&)> status;  // tells where a printout went
  // A printout the spooler did not take (`job` its name, `reason` why): true
  // keeps it as a PDF file in `refusedFolder`. The answer holds for the
  // rest of the job.
  std::function<bool(const QString& job, const QString& reason)> refused;
  std::filesystem::path refusedFolder;
};

// None when there is no default printer (and no PDF folder). A spooler that
// is set up but not running gives a printer all the same, whose printouts
// are refused with that reason.
std::unique_ptr<PrintDevice> OpenQtPrinter(QWidget* window, const PrintRoute& route);
// The system's default printer's own settings; nothing without one. What is
// chosen there holds for the printouts of this run.
void ShowPrinterProperties(QWidget* window);
// The system's default printer, or "" when there is none.
QString DefaultPrinterName();

// The file a document goes to in the folder: "NAME YYYY-MM-DD HH.MM.pdf", with
// " (2)", " (3)" ... before ".pdf" when such a file exists already; a "/" in
// the name stands as "-".
std::filesystem::path PdfFileFor(const std::filesystem::path& folder, const QString& document,
                                 const ClockReading& now);

}  // namespace ct::qt
