#pragma once
// The Ui of the headless runner: every question is answered by the next script
// line, and everything the operator would see is written to the transcript.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "ui/script/Script.h"
#include "shop/MessagePane.h"

namespace ct::script {

// Ends the run: the program asked for something the script does not give, or
// the script gives something the program did not ask for.
struct ScriptStop {
  int status = 3;
  std::string message;
};

struct Devices {
  bool hasPrinter = true;
  int printerLineHeight = 10, printerHeight = 660, printerWidth = 800;
  // `printer cancel N`: Cancel is pressed in the cancel box while the Nth page
  // of cancellable jobs after that line prints (0: never).
  int cancelOnPage = 0;
  int cancellablePages = 0;  // pages begun under a cancel box since the line
  std::optional<std::string> clipboard;  // the bytes of the picture on the clipboard
  std::map<std::string, std::string> serialPorts;  // "COM1" -> device path
};

class ScriptUi final : public Ui, public PaneObserver {
 public:
  // `applySetting` is called for setting lines met while an answer is awaited.
  ScriptUi(const std::vector<Line>& lines, std::size_t& cursor, std::ostream& transcript, Devices& devices,
           std::function<void(const Line&)> applySetting);

  std::optional<std::string> Prompt(std::string_view question, std::string_view initial) override;
  std::optional<std::string> PromptPath(std::string_view question, std::string_view initial) override;
  Reply Message(std::string_view text, std::string_view caption, MessageButtons buttons,
                MessageIcon icon) override;
  Reply MessageWithDefault(std::string_view text, std::string_view caption, MessageButtons buttons,
                           MessageIcon icon, Reply enter) override;
  int RunDialog(DialogModel& dialog) override;
  ListReply ShowListPage(const ListPage& page) override;
  std::optional<int> Select(std::string_view caption, const std::vector<std::string>& lines) override;
  void Notice(bool shown) override;
  void ShowGraph(const GraphView& graph) override;
  std::unique_ptr<PrintDevice> OpenDefaultPrinter() override;
  void PrinterSetup() override;
  std::string DefaultPrinterName() override;
  bool ClipboardHasPicture() override;
  std::optional<std::string> ClipboardPicture(int width, int height) override;
  bool CopyPictureToClipboard(const std::filesystem::path& file) override;
  std::optional<std::filesystem::path> ChoosePictureFile() override;
  std::optional<std::string> PictureFromFile(const std::filesystem::path& file, int width, int height) override;
  void ShowCounterPreview(std::string_view bitmap) override;
  SerialResult SendSerialByte(std::string_view port, std::string_view device, std::uint8_t byte) override;
  void ShowHelp(std::string_view topic) override;

  void LineAppended(std::string_view line) override;

  // The size of the graph surface in scripts.
  static constexpr int kGraphWidth = 640;
  static constexpr int kGraphHeight = 400;

 private:
  // The next answer line, which must be one of `accepted`; `what` names the question.
  const Line& NextAnswer(std::initializer_list<LineKind> accepted, const std::string& what);
  // The box and the answer; `enter` names the button Enter presses when it is
  // not the first.
  Reply AnswerMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                      std::optional<Reply> enter);
  void PrintDialog(const DialogModel& dialog);
  // The question box; `field` says what typing into it does.
  std::optional<std::string> AskPrompt(std::string_view question, std::string_view initial,
                                       const DialogControl& field);
  std::string ApplyActions(DialogModel& dialog, const Line& line);

  const std::vector<Line>& lines_;
  std::size_t& cursor_;
  std::ostream& out_;
  Devices& devices_;
  std::function<void(const Line&)> applySetting_;
};

}  // namespace ct::script
