/*
 * Answers the program's requests for boxes, lists, pictures, printing and the clipboard with Qt's
 * widgets, mostly by passing them on to helpers with window_ as the parent. Text is converted on
 * the way in and out, as the callers use Latin-1 bytes and Qt its own strings. Both picture
 * sources, the clipboard and a file, end in BitmapBytes, and both message calls end in
 * ShowMessageBox. The notice and the progress box outlive the call that shows them; a later call
 * updates or removes them.
 */
#include "ui/qt/QtUi.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>

#include "core/BitmapFit.h"
#include "ui/qt/CounterView.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/ProgressBox.h"
#include "ui/qt/PromptBox.h"
#include "ui/qt/QtPrinter.h"
#include "ui/qt/QtText.h"
#include "ui/qt/SerialPort.h"
#include "ui/qt/SmallDialogs.h"

namespace ct::qt {
namespace {

QString FileName(const std::filesystem::path& file) { return QString::fromLocal8Bit(file.c_str()); }


// The picture fitted into the size asked for, its proportions kept and the
// rest filled, as a plain 24-bit BMP file written by Qt's own writer: the form
// every viewer and the member dialogs read.
std::optional<std::string> BitmapBytes(const QImage& image, int width, int height) {
  // A null image stands for an empty clipboard or an unreadable file, so the callers pass on what
  // they got without a check of their own.
  if (image.isNull()) return std::nullopt;
  const FrameArea area = FittedArea(image.width(), image.height(), width, height);
  QImage scaled(width, height, QImage::Format_RGB32);
  scaled.fill(QColor::fromRgb(kPictureFill));
  {
    // The inner block ends the painter before the writer reads the image. FittedArea has already
    // worked out the size, so the scaling is told to ignore the proportions and fill that area
    // exactly.
    QPainter painter(&scaled);
    painter.drawImage(area.x, area.y,
                      image.scaled(area.width, area.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "BMP");
  if (!writer.write(scaled)) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::optional<std::string> QtUi::Prompt(std::string_view question, std::string_view initial) {
  return AskPrompt(question, initial, window_);
}

std::optional<std::string> QtUi::PromptPath(std::string_view question, std::string_view initial) {
  return AskPrompt(question, initial, window_, PromptBox::Answer::Name);
}

Reply QtUi::Message(std::string_view text, std::string_view caption, MessageButtons buttons, MessageIcon icon) {
  return ShowMessageBox(text, caption, buttons, icon, std::nullopt);
}

Reply QtUi::MessageWithDefault(std::string_view text, std::string_view caption, MessageButtons buttons,
                               MessageIcon icon, Reply enter) {
  return ShowMessageBox(text, caption, buttons, icon, enter);
}

Reply QtUi::ShowMessageBox(std::string_view text, std::string_view caption, MessageButtons buttons,
                           MessageIcon icon, std::optional<Reply> enter) {
  QMessageBox box(window_);
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(ToQt(caption));
  box.setText(ToQt(text));
  switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // This has to follow setStandardButtons, because Qt accepts as default only a button the box
  // already holds. Without `enter` the choice is left to QMessageBox.
  if (enter) {
    switch (*enter) {
      case Reply::Ok: box.setDefaultButton(QMessageBox::Ok); break;
      case Reply::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
      case Reply::Yes: box.setDefaultButton(QMessageBox::Yes); break;
      case Reply::No: box.setDefaultButton(QMessageBox::No); break;
    }
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return Reply::Ok;
    case QMessageBox::Yes: return Reply::Yes;
    case QMessageBox::No: return Reply::No;
    // Cancel has no case of its own and lands here with any other result. A box with OK alone
    // answers Ok even then, so its caller never gets a reply it did not offer.
    default: return buttons == MessageButtons::Ok ? Reply::Ok : Reply::Cancel;
  }
}

int QtUi::RunDialog(DialogModel& dialog) {
  // The result travels in the model and not in exec()'s return value, so what an earlier run left
  // there is cleared first.
  dialog.closedWith = 0;
  ModelDialog shown(dialog, *this, window_);
  shown.exec();
  // The window can go away while the model still counts as open; closing it as cancelled keeps the
  // two in step before the result is read.
  if (dialog.IsOpen()) dialog.Close(DialogModel::kCancel);
  return dialog.closedWith;
}

ListReply QtUi::ShowListPage(const ListPage& page) { return ShowListWindow(page, window_); }

std::optional<int> QtUi::Select(std::string_view caption, const std::vector<std::string>& lines) {
  return ShowSelectionList(ToQt(caption), lines, window_);
}

std::optional<int> QtUi::SelectFrom(std::string_view caption, const std::vector<std::string>& lines, int current) {
  return ShowSelectionList(ToQt(caption), lines, window_, current);
}

void QtUi::Notice(bool shown) {
  if (!shown) {
    // Deleting clears the QPointer, so hiding twice deletes a null pointer, which does nothing,
    // and the next showing makes a new box.
    delete notice_;
    return;
  }
  if (!notice_) notice_ = new NoticeBox(window_);
  // Centred on the window's size: a box 300 wide in a window 800 wide goes to x = (800 - 300) / 2
  // = 250.
  if (window_) notice_->move((window_->width() - notice_->width()) / 2, (window_->height() - notice_->height()) / 2);
  notice_->show();
  notice_->raise();
  // repaint() draws at once instead of waiting for the event loop, so the notice is visible even
  // if the caller goes straight on to long work.
  notice_->repaint();
}

void QtUi::ShowGraph(const GraphView& graph) { ShowGraphDialog(graph, window_); }

std::unique_ptr<PrintDevice> QtUi::OpenDefaultPrinter() {
  return OpenQtPrinter(window_, printRoute_ ? printRoute_() : PrintRoute{});
}

void QtUi::PrinterSetup() { ShowPrinterProperties(window_); }

// Without `qt::` the name would find this member first and not the free function. With no default
// printer the answer is an empty string.
std::string QtUi::DefaultPrinterName() { return FromQt(qt::DefaultPrinterName()); }

bool QtUi::ClipboardHasPicture() { return !QApplication::clipboard()->image().isNull(); }

std::optional<std::string> QtUi::ClipboardPicture(int width, int height) {
  return BitmapBytes(QApplication::clipboard()->image(), width, height);
}

bool QtUi::CopyPictureToClipboard(const std::filesystem::path& file) {
  const QImage image(FileName(file));
  // A file that cannot be read as a picture leaves the clipboard as it was.
  if (image.isNull()) return false;
  QApplication::clipboard()->setImage(image);
  return true;
}

// Qt keeps override cursors on a stack, so each call with true needs its own call with false; two
// shown and one taken back still leave the wait cursor.
void QtUi::WaitCursor(bool shown) {
  if (shown)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtUi::Progress(std::string_view what, long long done, long long total) {
  // Reaching the total ends the display: 3 of 10 shows or updates the box, 10 of 10 removes it. A
  // total of 0 counts as finished from the start, so no box is made for it.
  if (done >= total) {
    if (progress_) progress_->deleteLater();
    return;
  }
  if (!progress_) progress_ = new ProgressBox(window_);
  progress_->Report(ToQt(what), done, total);
}

std::optional<std::filesystem::path> QtUi::ChoosePictureFile() {
  QStringList patterns;
  // Builds the filter from the formats this Qt can read, giving patterns such as "*.png *.bmp".
  for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + QString::fromLatin1(format);
  const QString chosen = QFileDialog::getOpenFileName(window_, "Member picture from a file", QString(),
                                                      "Pictures (" + patterns.join(' ') + ");;All files (*)");
  if (chosen.isEmpty()) return std::nullopt;
  // encodeName gives the bytes the file system uses for the name, which is what the path is built
  // from.
  return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

std::optional<std::string> QtUi::PictureFromFile(const std::filesystem::path& file, int width, int height) {
  QImageReader reader(FileName(file));
  reader.setAutoTransform(true);  // a photo stands as it was taken
  return BitmapBytes(reader.read(), width, height);
}

void QtUi::ShowCounterPreview(std::string_view bitmap) {
  // The counter is looked up by type among the window's descendants on each call; without a window
  // or such a view the preview is dropped.
  auto* counter = window_ ? window_->findChild<CounterView*>() : nullptr;
  if (!counter) return;
  // Stays null for an empty bitmap or one that does not load, and is handed to the counter in that
  // state too.
  QImage image;
  if (!bitmap.empty())
    image.loadFromData(reinterpret_cast<const uchar*>(bitmap.data()), static_cast<int>(bitmap.size()), "BMP");
  counter->ShowPreview(image);
}

SerialResult QtUi::SendSerialByte(std::string_view, std::string_view device, std::uint8_t byte) {
  return qt::SendSerialByte(QString::fromLocal8Bit(device.data(), qsizetype(device.size())), byte);
}

void QtUi::ShowHelp(std::string_view topic) { ShowHelpWindow(ToQt(topic), window_); }

}  // namespace ct::qt
