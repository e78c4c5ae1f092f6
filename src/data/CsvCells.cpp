/*
 * Checks one cell at a time from its text alone, with no file or shop state. A refusing function
 * answers nothing when the cell passes, otherwise a reason led by the column label. The date and
 * stamp checks also rewrite the caller's text into the stored form, and only once the cell has
 * passed.
 */
#include "data/CsvCells.h"

#include "core/BirthDate.h"
#include "core/FixedText.h"

namespace ct {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t at = from;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - from;
}

// `count` digits from `from`, whatever follows them.
bool DigitsAt(std::string_view text, std::size_t from, std::size_t count) {
  if (from + count > text.size()) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

std::string_view WithoutSign(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text;
}

std::string Refusal(std::string_view label, const char* what) {
  return Format("%.*s: %s", static_cast<int>(label.size()), label.data(), what);
}

// Needs digits at `at` and the place after it, which the caller has checked; it tests nothing
// itself.
int TwoDigits(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

std::optional<std::string> TextCellProblem(std::string_view label, std::string_view text, int chars) {
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // The cast matters where char is signed: a Latin-1 letter such as 0xE9 would be negative there
    // and pass for a control character.
    if (code < ' ' || code == 0x7F) return Refusal(label, "a line break or other control character");
  }
  if (static_cast<int>(text.size()) > chars)
    return Format("%.*s: more than %d characters", static_cast<int>(label.size()), label.data(), chars);
  return std::nullopt;
}

bool IsWholeNumberCell(std::string_view text) {
  text = Trimmed(text);
  return text.empty() || WholeNumberOf(WithoutSign(text)).has_value();
}

std::optional<long long> WholeNumberOf(std::string_view text) {
  text = Trimmed(text);
  const std::size_t digits = DigitRun(text, 0);
  // The limit of 10 digits keeps the sum within a long long; 2147483648 gets through here and
  // falls to the 32-bit check. A leading sign makes the run 0, so it is refused.
  if (digits == 0 || digits != text.size() || digits > 10) return std::nullopt;
  long long value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  // The records hold 32-bit numbers.
  if (value > 2147483647LL) return std::nullopt;
  return value;
}

bool IsAmountCell(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return true;
  text = WithoutSign(text);
  const std::size_t whole = DigitRun(text, 0);
  if (whole == text.size()) return whole > 0;
  if (text[whole] != '.') return false;
  const std::size_t fraction = DigitRun(text, whole + 1);
  // 12.50 gives 2 + 1 + 2 = 5, its full length. A bare .5 or 5. passes too, while a lone point has
  // no digit on either side and fails.
  return whole + 1 + fraction == text.size() && whole + fraction > 0;
}

std::optional<std::string> DateCellProblem(std::string_view label, std::string& text, int thisYear,
                                           bool noDateAllowed) {
  const std::string_view date = Trimmed(text);
  if (noDateAllowed && (date.empty() || date == "N/A")) return std::nullopt;
  // YYYY-MM-DD, the order spreadsheets write, into the order of the records.
  if (date.size() == 10 && DigitsAt(date, 0, 4) && date[4] == '-' && DigitsAt(date, 5, 2) && date[7] == '-' &&
      DigitsAt(date, 8, 2)) {
    // The precisions cut each part out of a view that has no terminator: 2024-03-09 becomes
    // 09/03/2024.
    const std::string turned = Format("%.2s/%.2s/%.4s", date.data() + 8, date.data() + 5, date.data());
    if (!ParseBirthDate(turned, thisYear)) return Refusal(label, "not a date");
    text = turned;
    return std::nullopt;
  }
  if (!ParseBirthDate(date, thisYear)) return Refusal(label, "not a date");
  // `date` looks into `text`, so its characters are copied out before `text` is overwritten.
  text = std::string(date);
  return std::nullopt;
}

std::optional<std::string> StampCellProblem(std::string_view label, std::string& text, int thisYear) {
  if (Trimmed(text).empty()) {
    text.clear();
    return std::nullopt;
  }
  std::string stamp(Trimmed(text));
  if (stamp.size() == 16 && stamp[5] == ' ') stamp.erase(5, 1);
  const bool shaped = stamp.size() == 15 && DigitsAt(stamp, 0, 2) && stamp[2] == ':' && DigitsAt(stamp, 3, 2) &&
                      DigitsAt(stamp, 5, 2) && stamp[7] == '/' && DigitsAt(stamp, 8, 2) && stamp[10] == '/' &&
                      DigitsAt(stamp, 11, 4);
  // The shape is tested first because TwoDigits and substr rely on the 15 characters it proves.
  // 14:30 09/03/2024 arrives here as 14:3009/03/2024.
  if (!shaped || TwoDigits(stamp, 0) > 23 || TwoDigits(stamp, 3) > 59 ||
      !ParseBirthDate(std::string_view(stamp).substr(5), thisYear))
    return Refusal(label, "not a time and date (HH:MM DD/MM/YYYY)");
  text = stamp;
  return std::nullopt;
}

}  // namespace ct
