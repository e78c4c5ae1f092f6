#include "ui/script/ScriptUi.h"

#include <fcntl.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

#include "core/FileIo.h"
#include "core/BitmapFile.h"
#include "core/BitmapFit.h"
#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "platform/PromptDialog.h"

namespace ct::script {
namespace {

const char* ButtonsText(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return "[OK]";
    case MessageButtons::OkCancel: return "[OK Cancel]";
    case MessageButtons::YesNo: return "[Yes No]";
    case MessageButtons::YesNoCancel: return "[Yes No Cancel]";
  }
  // Reached only by a value outside the listed button sets; the switch has no default, so a
  // compiler that checks enum switches can report a new one.
  return "[OK]";
}

// Must agree with the order in ButtonsText: AnswerMessage leaves out a default that equals this
// button.
Reply FirstButton(MessageButtons buttons) {
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? Reply::Ok : Reply::Yes;
}

const char* ReplyText(Reply reply) {
  switch (reply) {
    case Reply::Ok: return "OK";
    case Reply::Yes: return "Yes";
    case Reply::No: return "No";
    case Reply::Cancel: return "Cancel";
  }
  return "Cancel";
}

// The script is UTF-8: a name field takes the text as written, any other the
// Latin-1 of the shop's texts.
std::string IntoField(const DialogControl& field, std::string_view written) {
  // The conversion comes before Typed, so Typed works on the encoding the field holds. An e with
  // an acute accent is two bytes in the script, one byte for an ordinary field and still two for a
  // name field.
  return DialogModel::Typed(field, field.name ? std::string(written) : Latin1FromUtf8(written));
}

// The counterpart of IntoField: a name field holds UTF-8 and the others Latin-1, so each needs its
// own quoting on the way out.
std::string QuoteField(const DialogControl& field, std::string_view text) {
  return field.name ? QuoteName(text) : Quote(text);
}

// Turns print calls into transcript lines. It keeps references to the stream and to Devices, so
// both must outlive it. Page number and font belong to this printer, but the count towards a
// scripted cancel lies in Devices and so carries on from one job to the next.
class ScriptPrinter final : public PrintDevice {
 public:
  ScriptPrinter(std::ostream& out, Devices& devices) : out_(out), devices_(devices) {}
  bool BeginDocument(std::string_view name) override {
    out_ << "PRINT BEGIN " << Quote(name) << '\n';
    // Page numbers start at 1 again for each document, and height 0 brings back the default font.
    // The old fontWidth_ may stay, since TextWidth ignores it while the height is 0.
    page_ = 0;
    fontHeight_ = 0;
    return true;
  }
  bool BeginPage() override {
    out_ << "PRINT PAGE " << ++page_ << '\n';
    // Pages begun without a cancel box do not count towards cancelOnPage.
    if (cancelBox_) ++devices_.cancellablePages;
    return true;
  }
  void DrawText(int x, int y, std::string_view text) override {
    out_ << "PRINT " << x << ' ' << y << ' ' << Quote(text) << '\n';
  }
  void DrawTextRight(int right, int y, std::string_view text) override {
    out_ << "PRINT RIGHT " << right << ' ' << y << ' ' << Quote(text) << '\n';
  }
  void FillRectangle(int x, int y, int width, int height) override {
    out_ << "PRINT FILL " << x << ' ' << y << ' ' << width << ' ' << height << '\n';
  }
  // A sheet of paper at 4 units to the millimetre, the page starting at its corner.
  SheetPlacement Sheet() const override { return {}; }
  bool EndPage() override { return true; }
  void EndDocument() override { out_ << "PRINT END\n"; }
  void AbortDocument() override { out_ << "PRINT ABORT\n"; }
  void SelectFont(int height, int width, bool bold) override {
    out_ << "PRINT FONT " << height << ' ' << width << (bold ? " BOLD" : " NORMAL") << '\n';
    fontHeight_ = height;
    fontWidth_ = width;
  }
  // Until SelectFont gives a height other than 0, the line height is the one set in Devices.
  int LineHeight() const override { return fontHeight_ ? fontHeight_ : devices_.printerLineHeight; }
  int PrintableHeight() const override { return devices_.printerHeight; }
  int Width() const override { return devices_.printerWidth; }
  int TextWidth(std::string_view text) const override {
    return FixedPitchTextWidth(text, LineHeight(), fontHeight_ ? fontWidth_ : 0);
  }
  // Both showing and hiding the box forget an earlier cancel, so the next job starts uncancelled.
  // The page count in Devices is left alone.
  void ShowCancelBox(bool shown) override {
    cancelBox_ = shown;
    cancelled_ = false;
  }
  // With cancelOnPage at 3 and a first job of two pages under the box, the first page of the
  // second job brings the count to 3 and the next call here cancels. The test is >=, so it still
  // fires if several pages began since the last call. Clearing cancelOnPage makes it fire once,
  // and cancelled_ keeps the answer true without a second PRINT CANCEL line.
  bool CancelRequested() override {
    if (cancelBox_ && !cancelled_ && devices_.cancelOnPage > 0 &&
        devices_.cancellablePages >= devices_.cancelOnPage) {
      out_ << "PRINT CANCEL\n";
      cancelled_ = true;
      devices_.cancelOnPage = 0;
    }
    return cancelled_;
  }

 private:
  std::ostream& out_;
  Devices& devices_;
  int fontHeight_ = 0;  // 0: the default font
  int fontWidth_ = 0;
  int page_ = 0;
  bool cancelBox_ = false;
  bool cancelled_ = false;
};

// Writes drawing calls as lines indented below the GRAPH line; ShowGraph makes one for the length
// of a single paint call.
class ScriptCanvas final : public Canvas {
 public:
  explicit ScriptCanvas(std::ostream& out) : out_(out) {}
  void Line(int x1, int y1, int x2, int y2) override {
    out_ << "  LINE " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
  }
  void DottedLine(int x1, int y1, int x2, int y2, Rgb c) override {
    // The colour follows as two hex digits per part: red 255, green 0, blue 128 gives #FF0080.
    out_ << "  DOTTED " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2
         << Format(" #%02X%02X%02X", c.red, c.green, c.blue) << '\n';
  }
  void Text(int x, int y, TextAlign align, std::string_view text) override {
    const char* how = align == TextAlign::Left ? "LEFT" : align == TextAlign::Centre ? "CENTRE" : "RIGHT";
    out_ << "  TEXT " << x << ' ' << y << ' ' << how << ' ' << Quote(text) << '\n';
  }

 private:
  std::ostream& out_;
};

// The kinds a set action may write to. A Text control is printed like these but cannot be typed
// into.
bool IsTyped(ControlKind kind) { return kind == ControlKind::Field || kind == ControlKind::MultiLine; }

}  // namespace

// Lines, cursor, transcript and devices are held by reference and must outlive this object. The
// list of lines must also stay unchanged while an answer is in use, because NextAnswer returns a
// reference into it.
ScriptUi::ScriptUi(const std::vector<Line>& lines, std::size_t& cursor, std::ostream& transcript,
                   Devices& devices, std::function<void(const Line&)> applySetting)
    : lines_(lines), cursor_(cursor), out_(transcript), devices_(devices), applySetting_(std::move(applySetting)) {}

const Line& ScriptUi::NextAnswer(std::initializer_list<LineKind> accepted, const std::string& what) {
  while (cursor_ < lines_.size() && lines_[cursor_].IsSetting()) applySetting_(lines_[cursor_++]);
  // Checked after the settings, so a script that ends in setting lines has them applied before it
  // is found to have run out.
  if (cursor_ >= lines_.size()) {
    // The question mark finishes the line left open after the arrow, and the flush puts the
    // transcript out before the exception leaves. Status 3 is the value of kMismatch.
    out_ << "?\n";
    out_.flush();
    throw ScriptStop{3, "the script ends while the program asks: " + what};
  }
  // Only this one line is tried; nothing is skipped to find a later match. The cursor moves past
  // it on a match and stays on it otherwise.
  const Line& line = lines_[cursor_];
  for (LineKind kind : accepted) {
    if (line.kind == kind) {
      ++cursor_;
      return line;
    }
  }
  out_ << "?\n";
  out_.flush();
  throw ScriptStop{3, "line " + std::to_string(line.number) + " does not answer: " + what};
}

// The question is written before the answer is sought, so a run that stops here still shows what
// was asked. The echo is the text after IntoField, which is also what the caller gets, and not the
// raw script text. Cancel gives nullopt, so the caller can tell it from an empty answer.
std::optional<std::string> ScriptUi::AskPrompt(std::string_view question, std::string_view initial,
                                               const DialogControl& field) {
  out_ << "PROMPT " << Quote(question) << ' ' << QuoteField(field, initial) << " -> ";
  const Line& line = NextAnswer({LineKind::Answer, LineKind::Cancel}, "PROMPT " + Quote(question));
  if (line.kind == LineKind::Cancel) {
    out_ << "CANCEL\n";
    return std::nullopt;
  }
  const std::string answer = IntoField(field, line.text);
  out_ << QuoteField(field, answer) << '\n';
  return answer;
}

std::optional<std::string> ScriptUi::Prompt(std::string_view question, std::string_view initial) {
  DialogControl word;
  word.maxChars = kPromptAnswerChars;
  word.capitals = true;
  return AskPrompt(question, initial, word);
}

// Marking the field as a name keeps the answer in UTF-8, so a path may hold characters that
// Latin-1 lacks.
std::optional<std::string> ScriptUi::PromptPath(std::string_view question, std::string_view initial) {
  DialogControl name;
  name.maxChars = kPathAnswerChars;
  name.name = true;
  return AskPrompt(question, initial, name);
}

// The icon is not written to the transcript, and with no default given the line never shows one.
Reply ScriptUi::Message(std::string_view text, std::string_view caption, MessageButtons buttons, MessageIcon) {
  return AnswerMessage(text, caption, buttons, std::nullopt);
}

Reply ScriptUi::MessageWithDefault(std::string_view text, std::string_view caption, MessageButtons buttons,
                                   MessageIcon, Reply enter) {
  return AnswerMessage(text, caption, buttons, enter);
}

Reply ScriptUi::AnswerMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              std::optional<Reply> enter) {
  // A Yes/No box whose Enter key means No ends its line with: [Yes No] default No -> and the
  // answer. With Yes as the default, the default part is left out.
  out_ << "MSG " << Quote(caption) << ' ' << Quote(text) << ' ' << ButtonsText(buttons);
  // Only a default that is not the first button shows, so every other box
  // reads as it always has.
  if (enter && *enter != FirstButton(buttons)) out_ << " default " << ReplyText(*enter);
  out_ << " -> ";
  const std::string what = "MSG " + Quote(text) + ' ' + ButtonsText(buttons);
  const Line* line = nullptr;
  // Just the buttons of the box are accepted, so a cancel line against a Yes/No box stops the run.
  switch (buttons) {
    case MessageButtons::Ok: line = &NextAnswer({LineKind::Ok}, what); break;
    case MessageButtons::OkCancel: line = &NextAnswer({LineKind::Ok, LineKind::Cancel}, what); break;
    case MessageButtons::YesNo: line = &NextAnswer({LineKind::Yes, LineKind::No}, what); break;
    case MessageButtons::YesNoCancel:
      line = &NextAnswer({LineKind::Yes, LineKind::No, LineKind::Cancel}, what);
      break;
  }
  // NextAnswer has already refused kinds the box does not offer, so only a cancel line keeps this
  // starting value.
  Reply reply = Reply::Cancel;
  switch (line->kind) {
    case LineKind::Ok: reply = Reply::Ok; break;
    case LineKind::Yes: reply = Reply::Yes; break;
    case LineKind::No: reply = Reply::No; break;
    default: break;
  }
  out_ << ReplyText(reply) << '\n';
  return reply;
}

// Writes the dialog as the operator would see it: hidden controls are left out, and icons and
// pictures without a file print nothing. Disabled controls print just like enabled ones.
void ScriptUi::PrintDialog(const DialogModel& dialog) {
  out_ << "DIALOG " << dialog.resourceId << ' ' << Quote(dialog.caption) << '\n';
  for (const DialogControl& c : dialog.controls) {
    if (!c.visible) continue;
    switch (c.kind) {
      case ControlKind::Field:
      case ControlKind::Text:
      case ControlKind::MultiLine: out_ << "  " << c.id << ' ' << QuoteField(c, c.text) << '\n'; break;
      case ControlKind::CheckBox: out_ << "  " << c.id << (c.checked ? " [x]\n" : " [ ]\n"); break;
      case ControlKind::Radio: out_ << "  " << c.id << (c.checked ? " (*)\n" : " ( )\n"); break;
      case ControlKind::ListBox:
        out_ << "  " << c.id << " LIST " << c.selected;
        for (const std::string& item : c.items) out_ << ' ' << Quote(item);
        out_ << '\n';
        break;
      case ControlKind::Picture:
        if (!c.pictureFile.empty()) {
          out_ << "  " << c.id << " PICTURE " << Quote(c.pictureFile) << ' ' << c.width << 'x' << c.height;
          // The file's own size shows which picture was stretched into the frame.
          const BitmapProbe bitmap = ProbeBitmapFile(c.pictureFile);
          // Only a readable file adds its own size, so a line may read 120x160 BITMAP 300x400,
          // frame first; otherwise the frame's size stands alone.
          if (bitmap.check == BitmapCheck::Readable) out_ << " BITMAP " << bitmap.width << 'x' << bitmap.height;
          out_ << '\n';
        }
        break;
      case ControlKind::Icon: break;
    }
  }
}

// Carries out the line's sets, ticks and selections on the model in order and returns their echo.
// Presses and scans are only checked and echoed here; RunDialog performs one if it is the last
// action of the line. On a failure the echo built so far is not written, though earlier actions
// have already changed the model.
std::string ScriptUi::ApplyActions(DialogModel& dialog, const Line& line) {
  std::string echo;
  // Always throws, so the code after a failed check can rely on it, for example on control not
  // being null.
  auto fail = [&](const std::string& why) {
    out_ << "?\n";
    out_.flush();
    throw ScriptStop{3, "line " + std::to_string(line.number) + ": " + why};
  };
  for (const DialogAction& action : line.actions) {
    if (!echo.empty()) echo += ' ';
    // Scan and Press are dealt with before the control lookup: a scan uses only its value, and a
    // button is found through FindButton.
    if (action.kind == DialogAction::Kind::Scan) {
      if (!dialog.scanned) fail("the dialog takes no scanned number");
      echo += "scan " + action.value;
      continue;
    }
    if (action.kind == DialogAction::Kind::Press) {
      const DialogButton* button = dialog.FindButton(action.id);
      if (!button || !button->visible) fail("the dialog has no button " + std::to_string(action.id));
      echo += "press " + std::to_string(action.id);
      continue;
    }
    // A hidden or disabled control is refused like a missing one, since the operator could not use
    // it either.
    DialogControl* control = dialog.Find(action.id);
    if (!control || !control->visible || !control->enabled)
      fail("the dialog has no control " + std::to_string(action.id) + " to use");
    switch (action.kind) {
      case DialogAction::Kind::Set:
        if (IsTyped(control->kind)) {
          control->text = IntoField(*control, action.value);
          echo += "set " + std::to_string(action.id) + '=' + QuoteField(*control, control->text);
        } else {
          fail("control " + std::to_string(action.id) + " cannot be typed into");
        }
        break;
      case DialogAction::Kind::Check:
      case DialogAction::Kind::Uncheck:
        if (control->kind != ControlKind::CheckBox) fail("control " + std::to_string(action.id) + " is no check box");
        control->checked = action.kind == DialogAction::Kind::Check;
        echo += (control->checked ? "check " : "uncheck ") + std::to_string(action.id);
        break;
      case DialogAction::Kind::Select:
        if (control->kind != ControlKind::Radio) fail("control " + std::to_string(action.id) + " is no radio button");
        dialog.SetChecked(action.id, true);
        echo += "select " + std::to_string(action.id);
        break;
      // Both left the loop body by continue above; they stand here so that the switch names them.
      case DialogAction::Kind::Press:
      case DialogAction::Kind::Scan: break;
    }
  }
  return echo;
}

// Prints the dialog, takes one script line and applies it, until the model says it is closed. The
// whole dialog is printed again for each round, so the transcript shows what the line before
// changed.
int ScriptUi::RunDialog(DialogModel& dialog) {
  dialog.closedWith = 0;
  while (dialog.IsOpen()) {
    PrintDialog(dialog);
    out_ << "-> ";
    const Line& line = NextAnswer({LineKind::Dialog, LineKind::Cancel},
                                  "DIALOG " + std::to_string(dialog.resourceId) + ' ' + Quote(dialog.caption));
    if (line.kind == LineKind::Cancel) {
      out_ << "CANCEL\n";
      // The model gets this Ui, so whatever a press sets off can ask its own questions, which take
      // the script lines after this one. The loop test then decides whether the cancel closed the
      // dialog.
      dialog.Press(DialogModel::kCancel, *this);
      continue;
    }
    // The echo ends its line before the press or scan runs, so output from those starts on a fresh
    // line.
    out_ << ApplyActions(dialog, line) << '\n';
    // Needs a dialog line with at least one action, as back() on an empty list is undefined.
    const DialogAction& last = line.actions.back();
    if (last.kind == DialogAction::Kind::Press) dialog.Press(last.id, *this);
    if (last.kind == DialogAction::Kind::Scan) dialog.Scan(last.value, *this);
  }
  return dialog.closedWith;
}

// A full page is answered by more and any other by ok; cancel is taken for both.
ListReply ScriptUi::ShowListPage(const ListPage& page) {
  out_ << "LIST " << Quote(page.title) << (page.full ? " [More Cancel]\n" : " [OK]\n");
  for (const auto& row : page.cells) {
    out_ << ' ';
    for (const std::string& cell : row) out_ << ' ' << Quote(cell);
    out_ << '\n';
  }
  out_ << "-> ";
  const std::string what = "LIST " + Quote(page.title);
  const Line& line = page.full ? NextAnswer({LineKind::More, LineKind::Cancel}, what)
                               : NextAnswer({LineKind::Ok, LineKind::Cancel}, what);
  switch (line.kind) {
    case LineKind::More: out_ << "More\n"; return ListReply::More;
    case LineKind::Ok: out_ << "OK\n"; return ListReply::Ok;
    default: out_ << "Cancel\n"; return ListReply::Cancel;
  }
}

std::optional<int> ScriptUi::Select(std::string_view caption, const std::vector<std::string>& lines) {
  out_ << "SELECT " << Quote(caption) << '\n';
  for (std::size_t i = 0; i < lines.size(); ++i) out_ << "  " << i << ' ' << Quote(lines[i]) << '\n';
  out_ << "-> ";
  const Line& line = NextAnswer({LineKind::Choose, LineKind::Cancel}, "SELECT " + Quote(caption));
  if (line.kind == LineKind::Cancel) {
    out_ << "CANCEL\n";
    return std::nullopt;
  }
  // Choices count from 0: a list of three takes 0 to 2, and 3 stops the run. An empty list can
  // only be cancelled.
  if (line.value < 0 || line.value >= static_cast<int>(lines.size())) {
    out_ << "?\n";
    out_.flush();
    throw ScriptStop{3, "line " + std::to_string(line.number) + ": the list has no line " + std::to_string(line.value)};
  }
  out_ << line.value << '\n';
  return line.value;
}

void ScriptUi::Notice(bool shown) { out_ << (shown ? "NOTICE on\n" : "NOTICE off\n"); }

void ScriptUi::ShowGraph(const GraphView& graph) {
  out_ << "GRAPH " << Quote(graph.caption) << ' ' << kGraphWidth << ' ' << kGraphHeight << '\n';
  ScriptCanvas canvas(out_);
  // The canvas lives on this stack frame, so paint must draw at once and not keep it. The answer
  // read afterwards is only echoed.
  if (graph.paint) graph.paint(canvas, kGraphWidth, kGraphHeight);
  out_ << "-> ";
  const Line& line = NextAnswer({LineKind::Ok, LineKind::Cancel}, "GRAPH " + Quote(graph.caption));
  out_ << (line.kind == LineKind::Ok ? "OK\n" : "Cancel\n");
}

// Gives null when the script has no printer, which the caller must check. Each call makes a new
// printer on the shared Devices.
std::unique_ptr<PrintDevice> ScriptUi::OpenDefaultPrinter() {
  if (!devices_.hasPrinter) return nullptr;
  return std::make_unique<ScriptPrinter>(out_, devices_);
}

void ScriptUi::PrinterSetup() { out_ << "PRINTER SETUP\n"; }

std::string ScriptUi::DefaultPrinterName() { return devices_.hasPrinter ? "Script printer" : ""; }

// Says only that bytes are there; whether they can be fitted shows in ClipboardPicture.
bool ScriptUi::ClipboardHasPicture() { return devices_.clipboard.has_value(); }

// Without a drawing library the runner fits plain bitmaps only.
std::optional<std::string> ScriptUi::ClipboardPicture(int width, int height) {
  if (!devices_.clipboard) return std::nullopt;
  return FitBitmapFile(*devices_.clipboard, width, height);
}

bool ScriptUi::CopyPictureToClipboard(const std::filesystem::path& file) {
  // Read into a local first, so a failed read leaves the clipboard as it was. The clipboard then
  // holds a copy that later changes to the file do not touch.
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) return false;
  devices_.clipboard = std::move(bytes);
  return true;
}

std::optional<std::filesystem::path> ScriptUi::ChoosePictureFile() {
  out_ << "FILE \"Member picture from a file\" -> ";
  const Line& line = NextAnswer({LineKind::Answer, LineKind::Cancel}, "FILE \"Member picture from a file\"");
  if (line.kind == LineKind::Cancel) {
    out_ << "CANCEL\n";
    return std::nullopt;
  }
  // The path is used and echoed as the script gives it, without the length limit that PromptPath
  // sets.
  out_ << QuoteName(line.text) << '\n';
  return std::filesystem::path(line.text);
}

std::optional<std::string> ScriptUi::PictureFromFile(const std::filesystem::path& file, int width, int height) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) return std::nullopt;
  return FitBitmapFile(bytes, width, height);
}

// Empty bytes stand for the logo; for a picture only the size is written, not its content.
void ScriptUi::ShowCounterPreview(std::string_view bitmap) {
  if (bitmap.empty()) {
    out_ << "PICTURE logo\n";
    return;
  }
  const BitmapProbe probe = ProbeBitmapBytes(bitmap);
  out_ << "PICTURE preview " << probe.width << 'x' << probe.height << '\n';
}

// The port name is looked up in Devices and the caller's own device argument is ignored. A port
// without a mapping and a device that does not open both give OpenFailed, but the transcript names
// the port in the first case and the device path in the second.
SerialResult ScriptUi::SendSerialByte(std::string_view port, std::string_view, std::uint8_t byte) {
  const auto mapped = devices_.serialPorts.find(std::string(port));
  if (mapped == devices_.serialPorts.end()) {
    out_ << "SERIAL " << Quote(port) << " FAIL\n";
    return SerialResult::OpenFailed;
  }
  const std::string& device = mapped->second;
  // Opened for each byte and appended to, so when the device is a plain file the bytes sent one
  // after another collect there in order.
  const OpenedFile opened = OpenFile(device, OpenMode::AppendOrCreate);
  if (!opened.status) {
    out_ << "SERIAL " << Quote(device) << " FAIL\n";
    return SerialResult::OpenFailed;
  }
  const bool written = Append(opened.file, std::string_view(reinterpret_cast<const char*>(&byte), 1)).Ok();
  if (!written) {
    out_ << "SERIAL " << Quote(device) << " FAIL\n";
    return SerialResult::WriteFailed;
  }
  // The byte is shown as two hex digits, so 10 reads 0x0A.
  out_ << "SERIAL " << Quote(device) << Format(" 0x%02X", byte) << '\n';
  return SerialResult::Sent;
}

void ScriptUi::ShowHelp(std::string_view topic) { out_ << "HELP " << Quote(topic) << '\n'; }

// Called as a PaneObserver rather than through Ui, so pane lines fall into the transcript at the
// point where they are added.
void ScriptUi::LineAppended(std::string_view line) { out_ << "PANE " << Quote(line) << '\n'; }

}  // namespace ct::script
