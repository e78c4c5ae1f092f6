#include "ui/qt/QtPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/Pictures.h"
#include "ui/qt/QtText.h"

namespace ct::qt {
namespace {

class QtPrintDevice final : public PrintDevice {
 public:
  QtPrintDevice(const QPrinterInfo& info, QWidget* window) : printer_(info, QPrinter::HighResolution), window_(window) {}
  ~QtPrintDevice() override {
    if (painter_.isActive()) painter_.end();
    ShowCancelBox(false);
  }

  bool BeginDocument(std::string_view name) override {
    printer_.setDocName(ToQt(name));
    pages_ = 0;
    return painter_.begin(&printer_);
  }
  bool BeginPage() override {
    if (!painter_.isActive()) return false;
    return pages_++ == 0 || printer_.newPage();
  }
  void DrawText(int x, int y, std::string_view text) override {
    // Rows are given by their top edge, as the row rule counts them.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQt(text));
  }
  bool EndPage() override { return painter_.isActive(); }
  void EndDocument() override {
    if (painter_.isActive()) painter_.end();
  }
  void AbortDocument() override {
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }
  int LineHeight() const override { return QFontMetrics(painter_.font(), &printer_).height(); }
  int PrintableHeight() const override { return printer_.height(); }
  int Width() const override { return printer_.width(); }

  void ShowCancelBox(bool shown) override {
    if (!shown) {
      if (box_) box_->deleteLater();
      if (window_) window_->setEnabled(true);
      return;
    }
    cancelled_ = false;
    box_ = new QDialog(window_, Qt::Dialog | Qt::FramelessWindowHint);
    box_->setObjectName("PRINTDLGBOX");
    box_->setWindowTitle("Cinetrove32");
    auto* icon = new QLabel(box_);
    icon->setPixmap(ProgramPicture(32));
    icon->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel("Cancel printing", box_);
    text->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton("Cancel", box_);
    cancel->setObjectName("2");
    cancel->setDefault(true);
    auto* layout = new QVBoxLayout(box_);
    layout->addWidget(icon);
    layout->addWidget(text);
    layout->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, box_, [this] { cancelled_ = true; });
    QObject::connect(box_, &QDialog::rejected, box_, [this] { cancelled_ = true; });
    if (window_) window_->setEnabled(false);
    box_->setEnabled(true);
    box_->show();
  }
  bool CancelRequested() override {
    QApplication::processEvents();
    return cancelled_;
  }

 private:
  QPrinter printer_;
  QPainter painter_;
  QWidget* window_;
  QPointer<QDialog> box_;
  int pages_ = 0;
  bool cancelled_ = false;
};

}  // namespace

std::unique_ptr<PrintDevice> OpenQtPrinter(QWidget* window) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<QtPrintDevice>(info, window);
}

void ShowPrinterSetup(QWidget* window) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return;
  QPrinter printer(info);
  QPageSetupDialog dialog(&printer, window);
  dialog.exec();
}

}  // namespace ct::qt
