#pragma once
// A parsed script for the headless runner: one entry per meaningful line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "shell/Keys.h"

namespace ct::script {

enum class LineKind {
  // Settings, applied wherever they stand.
  Clock, Printer, NoPrinter, PrinterCancel, Clipboard, NoClipboard, Serial,
  // Events that drive the program.
  Start, Command, Key, HotKey, DayList, Exit,
  // Answers to what the program asks.
  Answer, Cancel, Ok, Yes, No, Dialog, Choose, More,
};

struct DialogAction {
  enum class Kind { Set, Check, Uncheck, Select, Press, Scan };
  Kind kind = Kind::Set;
  int id = 0;
  std::string value;  // Set: the text typed, as written (UTF-8); Scan: the digits read
};

struct Line {
  int number = 0;  // 1-based line number in the file
  LineKind kind = LineKind::Exit;
  std::string text;       // Answer, Start: the text as written (UTF-8); Clipboard, Serial: the file or device path
  std::string port;       // Serial: the port name
  int value = 0;          // Command, DayList, Choose, HotKey (0..5), PrinterCancel (the page)
  int printerLineHeight = 0, printerHeight = 0, printerWidth = 0;
  ClockReading clock{};
  Key key{};
  std::vector<DialogAction> actions;

  bool IsSetting() const { return kind <= LineKind::Serial; }
  bool IsAnswer() const { return kind >= LineKind::Answer; }
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct ParseResult {
  std::vector<Line> lines;
  std::optional<ParseError> error;
};

// Parses the whole script (UTF-8 text); stops at the first syntax error.
ParseResult ParseScript(std::string_view text);

// The transcript's quoting of a Latin-1 text: UTF-8 in double quotes, with \" \\ \r \n.
std::string Quote(std::string_view latin1);
// The same for a file or directory name, which is UTF-8 already.
std::string QuoteName(std::string_view utf8);

}  // namespace ct::script
