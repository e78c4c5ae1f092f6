#include "ui/qt/QtPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>

#include "ui/qt/Pictures.h"
#include "ui/qt/PrintSpooler.h"
#include "ui/qt/QtText.h"

namespace ct::qt {
namespace {

// What the properties sheet chose, kept for the later jobs of the run.
std::optional<QPageLayout>& ChosenLayout() {
  static std::optional<QPageLayout> layout;
  return layout;
}

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The printouts line their columns up with fixed-width fields, as on a line
// printer, so the device's font is one of fixed pitch.
QFont PrintFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(10);
  return font;
}

// The "Cancel printing" box: the program's icon, the text and one Cancel
// button. It has no title bar, so its button is the only way out.
class CancelBox final : public QDialog {
 public:
  CancelBox(QWidget* window, bool& cancelled)
      : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint), window_(window), cancelled_(cancelled) {
    setObjectName("PRINTDLGBOX");
    setWindowTitle("Cinetrove32");
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramPicture(32));
    icon->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel("Cancel printing", this);
    text->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("2");
    cancel->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(icon);
    layout->addWidget(text);
    layout->addWidget(cancel);
    setMinimumWidth(220);
    connect(cancel, &QPushButton::clicked, this, &CancelBox::reject);
  }
  // Enter, Escape and the button all come here.
  void reject() override { Cancel(); }
  void accept() override { Cancel(); }

 private:
  void Cancel() {
    cancelled_ = true;
    if (window_) window_->setEnabled(true);
    hide();
    deleteLater();
  }
  QPointer<QWidget> window_;
  bool& cancelled_;
};

// The pages are drawn into a PDF file in every case: in the folder of the PDF
// route, or in a file of its own handed to the printer's queue at the end of
// the document, so that a refusal is known and the printout not lost.
class QtPrintDevice final : public PrintDevice {
 public:
  QtPrintDevice(const QPrinterInfo& info, QWidget* window, const PrintRoute& route, QString spoolerDown = {})
      : printer_(info, QPrinter::HighResolution),
        window_(window),
        route_(route),
        queue_(info.printerName()),
        spoolerDown_(std::move(spoolerDown)) {
    // The printer's own paper, kept through the change to the PDF engine.
    const QPageLayout layout = ChosenLayout() ? *ChosenLayout() : printer_.pageLayout();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setPageLayout(layout);
  }
  ~QtPrintDevice() override {
    if (painter_.isActive()) painter_.end();
    if (box_ && !cancelled_) ShowCancelBox(false);
  }

  void NameJob(std::string_view job) override { job_ = ToQt(job); }

  bool BeginDocument(std::string_view name) override {
    const QString job = job_.isEmpty() ? ToQt(name) : job_;
    printer_.setDocName(job);
    pages_ = 0;
    file_.clear();
    spool_.reset();
    if (!route_.pdfFolder.empty()) {
      file_ = PdfFileFor(route_.pdfFolder, job, Now());
      printer_.setOutputFileName(PathText(file_));
    } else {
      spool_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/cinetrove-XXXXXX.pdf");
      if (!spool_->open()) {
        Refused(job, "no file for it could be made in " + QDir::tempPath());
        return false;
      }
      spool_->close();
      printer_.setOutputFileName(spool_->fileName());
    }
    if (!painter_.begin(&printer_)) {
      // The folder gone or not writable: the clerk is told where nothing went.
      if (!file_.empty() && route_.status) route_.status("Could not print to " + PathText(file_));
      return false;
    }
    painter_.setFont(PrintFont());
    return true;
  }
  bool BeginPage() override {
    if (!painter_.isActive()) return false;
    LetEventsThrough();
    return pages_++ == 0 || printer_.newPage();
  }
  void DrawText(int x, int y, std::string_view text) override {
    // Rows are given by their top edge, as the row rule counts them.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQt(text));
    if (++drawn_ % 32 == 0) LetEventsThrough();
  }
  void DrawTextRight(int right, int y, std::string_view text) override {
    painter_.drawText(right - TextWidth(text), y + painter_.fontMetrics().ascent(), ToQt(text));
  }
  void FillRectangle(int x, int y, int width, int height) override {
    painter_.fillRect(x, y, width, height, Qt::black);
  }
  SheetPlacement Sheet() const override {
    const QRectF paper = printer_.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
    return {printer_.resolution() / 25.4, qRound(paper.left() - page.left()), qRound(paper.top() - page.top())};
  }
  bool EndPage() override {
    LetEventsThrough();
    return painter_.isActive();
  }
  void EndDocument() override {
    if (!painter_.isActive()) return;
    painter_.end();
    if (!file_.empty()) {
      Status("Printed to " + PathText(file_));
      return;
    }
    if (!spool_) return;
    const QString job = printer_.docName();
    const SpoolResult sent =
        spoolerDown_.isEmpty() ? SpoolPdf(queue_, spool_->fileName(), job) : SpoolResult{false, spoolerDown_, {}};
    if (!sent.taken) {
      Refused(job, sent.reason);
    } else if (sent.waiting.isEmpty()) {
      Status(QString("%1 sent to %2").arg(job, queue_));
    } else {
      Status(QString("%1 waits in %2: %3").arg(job, queue_, sent.waiting));
    }
    spool_.reset();
  }
  void AbortDocument() override {
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    // A cancelled document is dropped, as the spooler drops it.
    if (!file_.empty()) QFile::remove(PathText(file_));
    spool_.reset();
    Status("Printing cancelled");
  }
  void SelectFont(int height, int width, bool bold) override {
    if (!painter_.isActive() || height < 1) return;
    QFont font = painter_.font();
    font.setPixelSize(height);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Stretched so its characters are `width` wide on average.
    const int natural = QFontMetrics(font, &printer_).averageCharWidth();
    if (width > 0 && natural > 0) font.setStretch(std::clamp(100 * width / natural, 1, 4000));
    painter_.setFont(font);
  }
  int LineHeight() const override {
    return painter_.isActive() ? painter_.fontMetrics().height() : QFontMetrics(PrintFont(), &printer_).height();
  }
  int PrintableHeight() const override { return printer_.height(); }
  int Width() const override { return printer_.width(); }
  int TextWidth(std::string_view text) const override {
    const QString shown = ToQt(text);
    return painter_.isActive() ? painter_.fontMetrics().horizontalAdvance(shown)
                               : QFontMetrics(PrintFont(), &printer_).horizontalAdvance(shown);
  }

  void ShowCancelBox(bool shown) override {
    if (!shown) {
      if (box_) {
        box_->hide();
        box_->deleteLater();
      }
      if (window_) window_->setEnabled(true);
      return;
    }
    cancelled_ = false;
    box_ = new CancelBox(window_, cancelled_);
    if (window_) window_->setEnabled(false);
    box_->setEnabled(true);
    box_->show();
    LetEventsThrough();
  }
  bool CancelRequested() override {
    LetEventsThrough();
    return cancelled_;
  }

 private:
  // Repaints the window and lets the cancel box take its button while the
  // pages are made; the main window is disabled meanwhile.
  void LetEventsThrough() {
    if (box_ && !cancelled_) QApplication::processEvents();
  }

  ClockReading Now() const { return route_.clock ? route_.clock->Now() : ClockReading{}; }
  void Status(const QString& text) const {
    if (route_.status) route_.status(text);
  }

  // The clerk is asked once a job whether to keep what the printer refused
  // as a PDF file; the box goes first, as the question needs the window.
  void Refused(const QString& job, const QString& reason) {
    if (!keepRefused_) {
      if (box_) ShowCancelBox(false);
      keepRefused_ = route_.refused && route_.refused(job, reason);
    }
    if (!*keepRefused_ || !spool_) {
      Status(QString("%1 was not printed: %2").arg(job, reason));
      return;
    }
    const std::filesystem::path kept = PdfFileFor(route_.refusedFolder, job, Now());
    const bool saved = QDir().mkpath(PathText(route_.refusedFolder)) && QFile::copy(spool_->fileName(), PathText(kept));
    Status((saved ? "Printed to " : "Could not print to ") + PathText(kept));
  }

  QPrinter printer_;
  QPainter painter_;
  QPointer<QWidget> window_;
  PrintRoute route_;
  QString queue_;        // the printer's queue in the spooler
  QString spoolerDown_;  // why the spooler takes nothing, when it does not answer
  QString job_;          // the next document's name in the spooler
  QPointer<CancelBox> box_;
  std::filesystem::path file_;         // on the PDF route
  std::unique_ptr<QTemporaryFile> spool_;  // for the queue
  std::optional<bool> keepRefused_;
  int pages_ = 0;
  int drawn_ = 0;
  bool cancelled_ = false;
};

}  // namespace

std::filesystem::path PdfFileFor(const std::filesystem::path& folder, const QString& document,
                                 const ClockReading& now) {
  const QString stem = QString("%1 %2-%3-%4 %5.%6")
                           .arg(QString(document).replace('/', '-'))
                           .arg(now.year, 4, 10, QChar('0'))
                           .arg(now.month, 2, 10, QChar('0'))
                           .arg(now.day, 2, 10, QChar('0'))
                           .arg(now.hour, 2, 10, QChar('0'))
                           .arg(now.minute, 2, 10, QChar('0'));
  for (int copy = 1;; ++copy) {
    const QString name = copy == 1 ? stem + ".pdf" : QString("%1 (%2).pdf").arg(stem).arg(copy);
    std::filesystem::path file = folder / name.toStdString();
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return file;
    if (error) return file;  // the folder cannot be looked into: the print says so by failing
  }
}

std::unique_ptr<PrintDevice> OpenQtPrinter(QWidget* window, const PrintRoute& route) {
  if (!route.pdfFolder.empty()) return std::make_unique<QtPrintDevice>(QPrinterInfo(), window, route);
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) return std::make_unique<QtPrintDevice>(info, window, route);
  QString down = SpoolerDown();
  if (down.isEmpty()) return nullptr;
  return std::make_unique<QtPrintDevice>(info, window, route, std::move(down));
}

void ShowPrinterProperties(QWidget* window) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return;
  QPrinter printer(info);
  if (ChosenLayout()) printer.setPageLayout(*ChosenLayout());
  QPageSetupDialog dialog(&printer, window);
  dialog.setWindowTitle("Printer properties: " + info.printerName());
  if (dialog.exec() == QDialog::Accepted) ChosenLayout() = printer.pageLayout();
}

QString DefaultPrinterName() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? QString() : info.printerName();
}

}  // namespace ct::qt
