#pragma once
// The default printer as a print device, through Qt's printing.

#include <memory>

#include "platform/Ui.h"

class QWidget;

namespace ct::qt {

// None when the system has no default printer.
std::unique_ptr<PrintDevice> OpenQtPrinter(QWidget* window);
// The printer's own settings sheet; nothing without a default printer.
void ShowPrinterSetup(QWidget* window);

}  // namespace ct::qt
