#pragma once
// Everything a command asks of the operator or of the machine's devices. Calls
// are modal and synchronous: each returns what the operator did. The window and
// the headless script runner both implement it, so command code is written once.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Latin1.h"
#include "platform/DialogModel.h"

namespace ct {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Error };
enum class Reply { Ok, Cancel, Yes, No };

// One page of the list window: 13 rows of 4 centred cells.
struct ListPage {
  static constexpr int kRows = 13;
  static constexpr int kColumns = 4;
  std::string title;
  std::array<std::array<std::string, kColumns>, kRows> cells;
  bool full = false;  // all 13 rows filled: the window offers More and Cancel, else OK
  // What each column holds, shown above the rows in the window only; empty
  // for a list whose rows carry their own headings.
  std::array<std::string, kColumns> headings;
  int number = 1;  // the page's number in its list, shown in the window's title
  // A cell made of parts, such as an amount and a name: its text above is the
  // parts joined by ", ", and the window shows each part in a column of its
  // own under the matching part of the heading, amounts right-aligned. Empty
  // for a cell of one text.
  std::array<std::array<std::vector<std::string>, kColumns>, kRows> parts;
};
enum class ListReply { Ok, More, Cancel };

// How a print device's units lie on the sheet of paper, for printouts placed
// on the sheet by the millimetre (label sheets): units to the millimetre, and
// where the sheet's top-left corner is in device units (negative where the
// printable area starts inside the sheet).
struct SheetPlacement {
  double unitsPerMm = 4;
  int cornerX = 0;
  int cornerY = 0;
};

// A print device on the default printer, in device units; y is the top of the
// text. Texts are Latin-1.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // The name the spooler shows for the next document, where it differs from
  // the document's own (the window tells its printouts apart by it).
  virtual void NameJob(std::string_view /*job*/) {}
  virtual bool BeginDocument(std::string_view name) = 0;
  virtual bool BeginPage() = 0;
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  // The text ends at x = right.
  virtual void DrawTextRight(int right, int y, std::string_view text) = 0;
  // A filled black rectangle, (x, y) its top-left corner: the bars of a barcode.
  virtual void FillRectangle(int x, int y, int width, int height) = 0;
  virtual SheetPlacement Sheet() const = 0;
  virtual bool EndPage() = 0;
  virtual void EndDocument() = 0;
  virtual void AbortDocument() = 0;
  // A font of the device's own face instead of its default one, `height` high
  // with characters `width` wide on average, bold or not; LineHeight() is then
  // its height. It holds to the end of the document.
  virtual void SelectFont(int height, int width, bool bold) = 0;
  virtual int LineHeight() const = 0;
  virtual int PrintableHeight() const = 0;
  virtual int Width() const = 0;
  // How wide the text prints in the font in use, in device units.
  virtual int TextWidth(std::string_view text) const = 0;
  // Shows the "Cancel printing" box for a cancellable job and disables the main
  // window meanwhile; false closes the box and enables the window again (Cancel
  // in the box does both itself). CancelRequested is the abort check: it lets
  // the operator's events through and tells whether Cancel was pressed.
  virtual void ShowCancelBox(bool shown) = 0;
  virtual bool CancelRequested() = 0;
};

// The width of a text on a device without fonts of its own (the script
// runner's printer): a fixed pitch, each character as wide as those of the
// font selected, or half the line height in the default font.
inline int FixedPitchTextWidth(std::string_view text, int lineHeight, int selectedCharWidth) {
  const int charWidth = selectedCharWidth > 0 ? selectedCharWidth : std::max(1, lineHeight / 2);
  return static_cast<int>(text.size()) * charWidth;
}

// A surface drawn on in pixels, for the graph.
enum class TextAlign { Left, Centre, Right };
struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void DottedLine(int x1, int y1, int x2, int y2, Rgb colour) = 0;
  // y is the top of the text.
  virtual void Text(int x, int y, TextAlign align, std::string_view text) = 0;
};
struct GraphView {
  std::string caption;
  std::function<void(Canvas&, int width, int height)> paint;  // called on every repaint
};

enum class SerialResult { Sent, OpenFailed, WriteFailed };

class Ui {
 public:
  virtual ~Ui() = default;

  // The PromptDialog: a question and an initial text; nothing on Cancel.
  virtual std::optional<std::string> Prompt(std::string_view question, std::string_view initial) = 0;
  // The same box for the name of a file or directory: the answer as typed, in
  // the case typed (names here are case-sensitive), at most kPathAnswerChars.
  // The initial text and the answer are names as the file system spells them,
  // UTF-8, not the Latin-1 of the shop's texts.
  virtual std::optional<std::string> PromptPath(std::string_view question, std::string_view initial) {
    std::optional<std::string> answer = Prompt(question, Latin1FromUtf8(initial));
    if (answer) *answer = Utf8FromLatin1(*answer);
    return answer;
  }
  virtual Reply Message(std::string_view text, std::string_view caption,
                        MessageButtons buttons = MessageButtons::Ok,
                        MessageIcon icon = MessageIcon::None) = 0;
  // A message box whose Enter key presses `enter` rather than the first
  // button: a question whose careless answer must be the safe one. A front end
  // without default buttons shows it as Message does.
  virtual Reply MessageWithDefault(std::string_view text, std::string_view caption, MessageButtons buttons,
                                   MessageIcon icon, Reply /*enter*/) {
    return Message(text, caption, buttons, icon);
  }
  // Shows the dialog until a press closes it; returns the closing button's id
  // (DialogModel::kCancel for Escape).
  virtual int RunDialog(DialogModel& dialog) = 0;
  virtual ListReply ShowListPage(const ListPage& page) = 0;
  // The selection list: the chosen line's index, or nothing on Cancel.
  virtual std::optional<int> Select(std::string_view caption, const std::vector<std::string>& lines) = 0;
  // The same list opening on line `current`, the choice in force; the script
  // runner, which has no cursor to place, shows it as Select does.
  virtual std::optional<int> SelectFrom(std::string_view caption, const std::vector<std::string>& lines,
                                        int /*current*/) {
    return Select(caption, lines);
  }
  // The "Please wait.." notice.
  virtual void Notice(bool shown) = 0;
  // The busy pointer while files are copied; nothing to see elsewhere.
  virtual void WaitCursor(bool) {}
  // How far long work has come: `done` of `total` steps, `what` saying what
  // it is doing. The window shows a progress bar once the work has run for
  // half a second, and removes it when done reaches total; scripts show
  // nothing, so transcripts do not depend on it.
  virtual void Progress(std::string_view /*what*/, long long /*done*/, long long /*total*/) {}
  virtual void ShowGraph(const GraphView& graph) = 0;

  // None when there is no default printer.
  virtual std::unique_ptr<PrintDevice> OpenDefaultPrinter() = 0;
  // Asked by a print that finds no default printer (print/PrintJob.h): it may
  // offer the operator another route and return the device opened on it.
  // Unset, as below the shell, such a print ends without a word.
  std::function<std::unique_ptr<PrintDevice>()> whenNoPrinter;
  // The system's default printer's own properties sheet; nothing without one.
  virtual void PrinterSetup() = 0;
  // The name of the system's default printer, "" when there is none.
  virtual std::string DefaultPrinterName() = 0;

  virtual bool ClipboardHasPicture() = 0;
  // The clipboard's picture stretched to width x height, as the bytes of a BMP
  // file; none when the clipboard holds no picture.
  virtual std::optional<std::string> ClipboardPicture(int width, int height) = 0;
  virtual bool CopyPictureToClipboard(const std::filesystem::path& file) = 0;
  // The operator picks an image file; none on Cancel.
  virtual std::optional<std::filesystem::path> ChoosePictureFile() = 0;
  // An image file (any format the front end reads) stretched to width x
  // height, as the bytes of a BMP file; none when it cannot be read.
  virtual std::optional<std::string> PictureFromFile(const std::filesystem::path& file, int width, int height) = 0;
  // Draws a picture (BMP bytes) at the preview place of the counter; an empty
  // one puts the logo back.
  virtual void ShowCounterPreview(std::string_view bitmap) = 0;

  // One byte to the till drawer on `port` ("COM1" or "COM2"), which the shop
  // places at `device` (its settings, or the environment).
  virtual SerialResult SendSerialByte(std::string_view port, std::string_view device, std::uint8_t byte) = 0;

  virtual void ShowHelp(std::string_view topic) = 0;
};

}  // namespace ct
