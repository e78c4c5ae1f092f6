#include "ui/qt/ProgressBox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ct::qt {
namespace {

constexpr qint64 kShownAfterMs = 500;
constexpr int kBarSteps = 1000;

}  // namespace

ProgressBox::ProgressBox(QWidget* parent) : QDialog(parent), what_(new QLabel(this)), bar_(new QProgressBar(this)) {
  setWindowTitle("Cinetrove32");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Not modal: a print job's cancel box must keep taking its clicks.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  what_->setMinimumWidth(360);
  layout->addWidget(what_);
  bar_->setRange(0, kBarSteps);
  layout->addWidget(bar_);
  started_.start();
}

void ProgressBox::Report(const QString& what, long long done, long long total) {
  if (started_.elapsed() < kShownAfterMs) return;
  what_->setText(what);
  const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
  bar_->setValue(static_cast<int>(part * kBarSteps));
  if (!isVisible()) show();
  // The work runs on the window's thread: let the bar and the window repaint.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ct::qt
