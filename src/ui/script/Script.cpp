/*
 * Turns the text of a script into a list of typed lines, stopping at the first one it cannot read.
 * ParseScript cuts the text at line ends and skips blank lines and comments; for the rest the
 * first word chooses the kind of line and how its values are read. The helpers report bad input by
 * throwing, and ParseScript catches that and adds the line number. The two quoting functions go
 * the other way and write text with the same escapes that the reader understands.
 */
#include "ui/script/Script.h"

#include <algorithm>
#include <initializer_list>
#include <cctype>
#include <charconv>

#include "core/Latin1.h"

namespace ct::script {
namespace {

// Thrown by the helpers below and caught in ParseScript. It holds no line number, because the
// helpers see only their own piece of text.
struct SyntaxError {
  std::string message;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Drops a carriage return too, so a script with CR LF line ends reads like one with LF alone.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

// Reads a quoted string starting at s[pos] == '"'; advances pos past the closing quote.
std::string ReadQuoted(std::string_view s, std::size_t& pos) {
  std::string out;
  // Steps over the opening quote, which the caller has already seen.
  ++pos;
  while (pos < s.size()) {
    const char c = s[pos++];
    if (c == '"') return out;
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // A backslash as the last character has nothing to escape; leaving the loop reports it as
    // unterminated and avoids reading past the end.
    if (pos >= s.size()) break;
    const char e = s[pos++];
    switch (e) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case 'r': out.push_back('\r'); break;
      case 'n': out.push_back('\n'); break;
      default: throw SyntaxError{std::string("unknown escape \\") + e};
    }
  }
  throw SyntaxError{"unterminated quoted text"};
}

// Splits into words; a quoted part of a word is unquoted in place.
std::vector<std::string> Words(std::string_view s) {
  // Blanks inside quotes do not end a word, and quotes may start in its middle: set 5="a b" gives
  // the two words set and 5=a b. A bare "" gives an empty word, which still counts as a value.
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (true) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    if (pos >= s.size()) return words;
    std::string word;
    while (pos < s.size() && !IsBlank(s[pos])) {
      if (s[pos] == '"')
        word += ReadQuoted(s, pos);
      else
        word.push_back(s[pos++]);
    }
    words.push_back(std::move(word));
  }
}

// The rest of a line as typed text: the quoted string, or the words as they stand.
std::string RestText(std::string_view rest) {
  // Only a quote at the very start is special. Unquoted text keeps its inner blanks, quotes and
  // backslashes as they are; leading blanks survive only inside quotes.
  rest = TrimLeft(rest);
  if (rest.empty() || rest.front() != '"') return std::string(rest);
  std::size_t pos = 0;
  std::string text = ReadQuoted(rest, pos);
  if (!TrimLeft(rest.substr(pos)).empty()) throw SyntaxError{"text after the closing quote"};
  return text;
}

// The whole word must be used up: "12a", "+5" and an empty word are refused, as is a number too
// large for an int. A minus sign is accepted, so callers that need a positive value test for it
// themselves. The second argument only names the value in the message.
int Number(std::string_view word, std::string_view what) {
  int value = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  if (result.ec != std::errc{} || result.ptr != word.data() + word.size())
    throw SyntaxError{std::string(what) + " must be a number: " + std::string(word)};
  return value;
}

// The limits count the values after the keyword, so 2 and 3 allow three or four words. There must
// be at least the keyword itself, which the message quotes.
void ExpectWords(const std::vector<std::string>& words, std::size_t least, std::size_t most) {
  if (words.size() < least + 1 || words.size() > most + 1)
    throw SyntaxError{"wrong number of values for '" + words[0] + "'"};
}

// Checks in three steps: the shape of both words, then the ranges, then 29 February. Each step
// relies on the one before it.
ClockReading ParseClock(const std::vector<std::string>& words) {
  ExpectWords(words, 2, 2);
  const std::string& date = words[1];
  const std::string& time = words[2];
  // Digits only: a sign would make a negative year or hour out of "-999" or "-1".
  const auto digits = [](std::string_view text, std::initializer_list<std::size_t> separators) {
    // Positions listed as separators are passed over here; the caller tests which character stands
    // there.
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool separator = std::find(separators.begin(), separators.end(), i) != separators.end();
      if (!separator && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
  };
  // The lengths come first, so the fixed positions after them exist whenever they are read.
  if (date.size() != 10 || date[2] != '/' || date[5] != '/' || time.size() != 5 || time[2] != ':' ||
      !digits(date, {2, 5}) || !digits(time, {2}))
    throw SyntaxError{"clock wants DD/MM/YYYY HH:MM"};
  const int day = Number(date.substr(0, 2), "day");
  const int month = Number(date.substr(3, 2), "month");
  const int year = Number(date.substr(6, 4), "year");
  const int hour = Number(time.substr(0, 2), "hour");
  const int minute = Number(time.substr(3, 2), "minute");
  // February has 29 here; whether the year allows it is tested further down.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it serves as an index into the table. Hour and minute need no
  // lower limit, as a sign has already been refused.
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || hour > 23 || minute > 59)
    throw SyntaxError{"no such date or time: " + date + " " + time};
  // Leap years by the Gregorian rule: 2024 and 2000 pass, 1900 and 2023 do not.
  if (month == 2 && day == 29 && !(year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)))
    throw SyntaxError{"no such date: " + date};
  return MakeReading(day, month, year, hour, minute);
}

// Names must match in case: "tab" is not a key. Every name has at least two characters, so none
// can hide a single typed one.
Key ParseKey(const std::string& word) {
  static constexpr struct {
    const char* name;
    KeyName key;
  } kNames[] = {{"F1", KeyName::F1},     {"F2", KeyName::F2},       {"F3", KeyName::F3},
                {"F4", KeyName::F4},     {"F5", KeyName::F5},       {"F6", KeyName::F6},
                {"F7", KeyName::F7},     {"F8", KeyName::F8},       {"F9", KeyName::F9},
                {"F10", KeyName::F10},   {"F11", KeyName::F11},     {"F12", KeyName::F12},
                {"Tab", KeyName::Tab},   {"Left", KeyName::Left},   {"Right", KeyName::Right},
                {"Up", KeyName::Up},     {"Down", KeyName::Down},   {"Enter", KeyName::Enter},
                {"Space", KeyName::Space}};
  for (const auto& entry : kNames)
    if (word == entry.name) return {entry.key, 0};
  // Counted after conversion, because an accented letter such as é is two bytes in UTF-8 but one
  // in Latin-1.
  const std::string latin1 = Latin1FromUtf8(word);
  if (latin1.size() == 1) return {KeyName::Character, latin1[0]};
  throw SyntaxError{"unknown key: " + word};
}

// Gives the letter's position in kHotKeyLetters, not the letter. The letter may be in either case,
// but the prefix only as "ctrl+" or "Ctrl+".
int ParseHotKey(const std::string& word) {
  if (word.size() == 6 && (word.compare(0, 5, "ctrl+") == 0 || word.compare(0, 5, "Ctrl+") == 0)) {
    // toupper is undefined for a negative char, which a byte above 127 can be, so it goes through
    // unsigned char.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[5])));
    for (int i = 0; i < kHotKeyCount; ++i)
      if (kHotKeyLetters[i] == letter) return i;
  }
  throw SyntaxError{"unknown hot key: " + word + " (ctrl+F, ctrl+M, ctrl+A, ctrl+C, ctrl+P or ctrl+O)"};
}

// Reads several actions from one line, in order: dialog set 12=abc check 7 press 1 gives Set,
// Check and Press. The index starts at 1 to pass over the keyword.
std::vector<DialogAction> ParseDialog(const std::vector<std::string>& words) {
  std::vector<DialogAction> actions;
  std::size_t i = 1;
  // Takes the value belonging to the current action and moves on; the message says what was wanted
  // when the line ends too soon.
  auto next = [&](const char* what) -> const std::string& {
    if (i >= words.size()) throw SyntaxError{std::string("dialog: ") + what + " expected"};
    return words[i++];
  };
  while (i < words.size()) {
    const std::string& verb = words[i++];
    // Press and scan must come last. This shows only when another action follows, so it is tested
    // as each new one is read.
    if (!actions.empty() && actions.back().kind == DialogAction::Kind::Press)
      throw SyntaxError{"dialog: nothing may follow 'press'"};
    if (!actions.empty() && actions.back().kind == DialogAction::Kind::Scan)
      throw SyntaxError{"dialog: nothing may follow 'scan'"};
    DialogAction action;
    if (verb == "set") {
      const std::string& assignment = next("ID=VALUE");
      // Divided at the first equals sign, so the value may contain more: 12=a=b types "a=b", and
      // 12= gives an empty text.
      const auto equals = assignment.find('=');
      if (equals == std::string::npos) throw SyntaxError{"dialog: set wants ID=VALUE"};
      action.kind = DialogAction::Kind::Set;
      action.id = Number(assignment.substr(0, equals), "control id");
      action.value = assignment.substr(equals + 1);
    } else if (verb == "check" || verb == "uncheck" || verb == "select" || verb == "press") {
      action.kind = verb == "check"     ? DialogAction::Kind::Check
                    : verb == "uncheck" ? DialogAction::Kind::Uncheck
                    : verb == "select"  ? DialogAction::Kind::Select
                                        : DialogAction::Kind::Press;
      action.id = Number(next("control id"), "control id");
    } else if (verb == "scan") {
      // The scanner reads the digits of a label and sends Enter.
      action.kind = DialogAction::Kind::Scan;
      action.value = next("the digits read");
      if (action.value.find_first_not_of("0123456789") != std::string::npos)
        throw SyntaxError{"dialog: scan wants the digits of a label"};
    } else {
      throw SyntaxError{"dialog: unknown action '" + verb + "'"};
    }
    actions.push_back(std::move(action));
  }
  if (actions.empty()) throw SyntaxError{"dialog: no action"};
  return actions;
}

Line ParseLine(std::string_view raw) {
  Line line;
  const std::string_view text = TrimLeft(TrimRight(raw));
  const std::size_t space = text.find_first_of(" \t");
  const std::string keyword(text.substr(0, space));
  const std::string_view rest = space == std::string_view::npos ? std::string_view() : text.substr(space);

  // Handled before the line is split into words, because the text is free: answer 5" disc stays as
  // typed, while Words would take the quote for an opening one and fail.
  if (keyword == "answer" || keyword == "start") {
    line.kind = keyword == "answer" ? LineKind::Answer : LineKind::Start;
    line.text = RestText(rest);
    return line;
  }
  const std::vector<std::string> words = Words(text);
  if (keyword == "clock") {
    line.kind = LineKind::Clock;
    line.clock = ParseClock(words);
  } else if (keyword == "printer") {
    // The two forms with a word are tried before the measurements. A bare "printer cancel" matches
    // neither and fails the count below. With two measurements the width is 800.
    if (words.size() == 2 && words[1] == "none") {
      line.kind = LineKind::NoPrinter;
    } else if (words.size() == 3 && words[1] == "cancel") {
      line.kind = LineKind::PrinterCancel;
      line.value = Number(words[2], "page");
      if (line.value <= 0) throw SyntaxError{"the page to cancel on counts from 1"};
    } else {
      ExpectWords(words, 2, 3);
      line.kind = LineKind::Printer;
      line.printerLineHeight = Number(words[1], "line height");
      line.printerHeight = Number(words[2], "printable height");
      line.printerWidth = words.size() > 3 ? Number(words[3], "width") : 800;
      if (line.printerLineHeight <= 0 || line.printerHeight <= 0 || line.printerWidth <= 0)
        throw SyntaxError{"printer measurements must be positive"};
    }
  } else if (keyword == "clipboard") {
    ExpectWords(words, 1, 1);
    // "none" is taken as the word, so a picture file of that name has to be written with a path,
    // such as ./none.
    line.kind = words[1] == "none" ? LineKind::NoClipboard : LineKind::Clipboard;
    line.text = words[1];
  } else if (keyword == "serial") {
    ExpectWords(words, 2, 2);
    if (words[1] != "COM1" && words[1] != "COM2") throw SyntaxError{"serial ports are COM1 and COM2"};
    line.kind = LineKind::Serial;
    line.port = words[1];
    line.text = words[2];
  } else if (keyword == "command" || keyword == "daylist" || keyword == "choose") {
    ExpectWords(words, 1, 1);
    line.kind = keyword == "command" ? LineKind::Command : keyword == "daylist" ? LineKind::DayList : LineKind::Choose;
    line.value = Number(words[1], keyword);
  } else if (keyword == "key") {
    ExpectWords(words, 1, 1);
    line.kind = LineKind::Key;
    line.key = ParseKey(words[1]);
  } else if (keyword == "hotkey") {
    ExpectWords(words, 1, 1);
    line.kind = LineKind::HotKey;
    line.value = ParseHotKey(words[1]);
  } else if (keyword == "dialog") {
    line.kind = LineKind::Dialog;
    line.actions = ParseDialog(words);
  } else if (keyword == "exit" || keyword == "cancel" || keyword == "ok" || keyword == "yes" ||
             keyword == "no" || keyword == "more") {
    ExpectWords(words, 0, 0);
    line.kind = keyword == "exit"     ? LineKind::Exit
                : keyword == "cancel" ? LineKind::Cancel
                : keyword == "ok"     ? LineKind::Ok
                : keyword == "yes"    ? LineKind::Yes
                : keyword == "no"     ? LineKind::No
                                      : LineKind::More;
  } else {
    throw SyntaxError{"unknown line '" + keyword + "'"};
  }
  return line;
}

}  // namespace

ParseResult ParseScript(std::string_view text) {
  ParseResult result;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // The last line may lack its line end; the remaining text then becomes empty and the loop ends
    // after it.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counts blank lines and comments too, so the number in a message is the one an editor shows.
    ++number;
    const std::string_view trimmed = TrimLeft(TrimRight(raw));
    // A # starts a comment only as the first character after blanks; further along it belongs to
    // the text.
    if (trimmed.empty() || trimmed.front() == '#') continue;
    try {
      Line line = ParseLine(trimmed);
      line.number = number;
      result.lines.push_back(std::move(line));
    } catch (const SyntaxError& error) {
      // The lines read before the bad one stay in the result, so a caller must look at the error
      // before using them.
      result.error = ParseError{number, error.message};
      return result;
    }
  }
  return result;
}

// Converted before escaping. The escaped characters are all ASCII, so they never match a byte
// inside a longer UTF-8 character.
std::string Quote(std::string_view latin1) { return QuoteName(Utf8FromLatin1(latin1)); }

// Writes just the escapes ReadQuoted knows, so a quoted text read back gives the same bytes: a"b
// becomes "a\"b". Other control characters pass through unchanged.
std::string QuoteName(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace ct::script
