/*
 * Puts the program's abstract Ui on top of one Qt window, which serves as parent for the boxes and
 * dialogs. Most calls are complete in themselves; Notice, Progress and WaitCursor leave something
 * on the screen until a later call takes it away.
 */
#pragma once
// The Ui of the real window.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Ui.h"
#include "ui/qt/QtPrinter.h"

namespace ct::qt {

class NoticeBox;
class ProgressBox;

class QtUi final : public Ui {
 public:
  explicit QtUi(QWidget* window) : window_(window) {}
  // Where the printouts go, asked afresh for every job; unset: the system's
  // default printer.
  void SetPrintRoute(std::function<PrintRoute()> route) { printRoute_ = std::move(route); }

  std::optional<std::string> Prompt(std::string_view question, std::string_view initial) override;
  std::optional<std::string> PromptPath(std::string_view question, std::string_view initial) override;
  Reply Message(std::string_view text, std::string_view caption, MessageButtons buttons,
                MessageIcon icon) override;
  Reply MessageWithDefault(std::string_view text, std::string_view caption, MessageButtons buttons,
                           MessageIcon icon, Reply enter) override;
  // Runs the dialog modally and returns the model's closedWith, which is reset to 0 before the
  // dialog opens.
  int RunDialog(DialogModel& dialog) override;
  ListReply ShowListPage(const ListPage& page) override;
  std::optional<int> Select(std::string_view caption, const std::vector<std::string>& lines) override;
  std::optional<int> SelectFrom(std::string_view caption, const std::vector<std::string>& lines,
                                int current) override;
  void Notice(bool shown) override;
  void WaitCursor(bool shown) override;
  void Progress(std::string_view what, long long done, long long total) override;
  void ShowGraph(const GraphView& graph) override;
  std::unique_ptr<PrintDevice> OpenDefaultPrinter() override;
  void PrinterSetup() override;
  std::string DefaultPrinterName() override;
  bool ClipboardHasPicture() override;
  // The result is a BMP file of exactly width by height, or nothing when the clipboard holds no
  // picture.
  std::optional<std::string> ClipboardPicture(int width, int height) override;
  bool CopyPictureToClipboard(const std::filesystem::path& file) override;
  std::optional<std::filesystem::path> ChoosePictureFile() override;
  std::optional<std::string> PictureFromFile(const std::filesystem::path& file, int width, int height) override;
  void ShowCounterPreview(std::string_view bitmap) override;
  SerialResult SendSerialByte(std::string_view port, std::string_view device, std::uint8_t byte) override;
  void ShowHelp(std::string_view topic) override;

 private:
  // `enter`: the button Enter presses; none leaves the box's own choice.
  Reply ShowMessageBox(std::string_view text, std::string_view caption, MessageButtons buttons, MessageIcon icon,
                       std::optional<Reply> enter);

  // Not owned. The pointer turns null if the window is destroyed first, which is why its members
  // are reached only after a test.
  QPointer<QWidget> window_;
  // Made at the first showing and reused while it exists; like progress_, it turns null by itself
  // once the box is deleted.
  QPointer<NoticeBox> notice_;
  QPointer<ProgressBox> progress_;
  // The print device copies the route it is given, so a change of route reaches only later jobs.
  // The clock is copied as a bare pointer and must outlive the device.
  std::function<PrintRoute()> printRoute_;
};

}  // namespace ct::qt
