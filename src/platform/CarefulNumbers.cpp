/*
 * Asks for whole numbers and amounts and, under careful entry, keeps a wrong text from leaving the
 * question or dialog. Both questions run through one loop that returns text, which each then
 * converts to its own type. Dialogs get the same test by having their buttons wrapped, so a press
 * checks the fields before the button's own work runs. One parsing step and one refusal message
 * serve both paths, so a question and a field judge a text alike.
 */
#include "platform/CarefulNumbers.h"

#include <cstdio>
#include <limits>
#include <utility>

#include "platform/DialogModel.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"

namespace ct {
namespace {

ParsedNumber Parse(NumberKind kind, std::string_view text, Signs signs) {
  return kind == NumberKind::Whole ? ParseWholeNumber(text, signs) : ParsePence(text, signs);
}

// The answer, asked again under careful entry until it is a number of its
// kind, the text typed offered again.
std::optional<std::string> AskNumberText(Ui& ui, EntryRules rules, NumberKind kind, std::string_view question,
                                         std::string_view initial, Signs signs) {
  std::string offered(initial);
  for (;;) {
    std::optional<std::string> answer = PromptDialog(ui, question, offered);
    // Cancel leaves at once under either rule set. The original rules hand the text back
    // unchecked, so the caller's conversion has to cope with text that is no number.
    if (!answer || rules == EntryRules::Original) return answer;
    const ParsedNumber number = Parse(kind, *answer, signs);
    if (number.Valid()) return answer;
    RefuseNumber(ui, kind, number.fault);
    offered = *answer;
  }
}

}  // namespace

std::string NumberFaultText(NumberKind kind, NumberFault fault) {
  if (kind == NumberKind::Whole) {
    if (fault == NumberFault::TooLarge) {
      char text[80];
      std::snprintf(text, sizeof text, "The number is too large. Please type a number up to %d.",
                    std::numeric_limits<std::int32_t>::max());
      return text;
    }
    return "Please type a number, for example 3.";
  }
  if (fault == NumberFault::TooLarge) {
    char text[80];
    // The pence are padded to two digits, so 5 pence over shows as .05 and not .5.
    std::snprintf(text, sizeof text, "The amount is too large. Please type an amount up to %lld.%02lld.",
                  static_cast<long long>(kLargestPence / 100), static_cast<long long>(kLargestPence % 100));
    return text;
  }
  return "Please type an amount, for example 2.50.";
}

void RefuseNumber(Ui& ui, NumberKind kind, NumberFault fault) {
  ui.Message(NumberFaultText(kind, fault), "Problem", MessageButtons::Ok, MessageIcon::Warning);
}

std::optional<std::int32_t> AskWholeNumber(Ui& ui, EntryRules rules, std::string_view question,
                                           std::string_view initial, Signs signs) {
  const std::optional<std::string> answer = AskNumberText(ui, rules, NumberKind::Whole, question, initial, signs);
  if (!answer) return std::nullopt;
  // A whole number careful entry took reads the same by the original rule.
  return ParseDecimal(*answer);
}

std::optional<float> AskAmount(Ui& ui, EntryRules rules, std::string_view question, std::string_view initial) {
  const std::optional<std::string> answer =
      AskNumberText(ui, rules, NumberKind::Amount, question, initial, Signs::Allowed);
  if (!answer) return std::nullopt;
  if (rules == EntryRules::Original) return ParseAmount(*answer);
  return PoundsOfPence(ParsePence(*answer).value);
}

bool FieldsHoldNumbers(DialogModel& dialog, Ui& ui, EntryRules rules, const std::vector<NumberFieldRule>& fields) {
  if (rules == EntryRules::Original) return true;
  for (const NumberFieldRule& field : fields) {
    const std::string_view text = dialog.Text(field.id);
    // Compared whole and exactly, so "none" does not pass for "None".
    if (field.accepted && text == *field.accepted) continue;
    const ParsedNumber number = Parse(field.kind, text, field.signs);
    if (number.Valid()) continue;
    RefuseNumber(ui, field.kind, number.fault);
    // This changes only the layout; closedWith is untouched, so the dialog stays open for another
    // try.
    dialog.layout.FocusAtFault(field.id);
    return false;
  }
  return true;
}

void CloseOnlyWithNumbers(DialogModel& dialog, EntryRules rules, std::vector<NumberFieldRule> fields,
                          std::initializer_list<int> buttons) {
  if (rules == EntryRules::Original) return;
  // Call this after the buttons have been added with their handlers: an id not found is skipped,
  // and a handler set later would replace the check. The old handler is moved into the new one, so
  // a second call for the same button nests the checks. Each button keeps its own copy of the
  // field rules, because the parameter is gone by the time of the press.
  for (int id : buttons) {
    DialogButton* button = dialog.FindButton(id);
    if (!button) continue;
    // The button's own work, or its close, once the fields hold numbers.
    button->handler = [fields, id, work = std::move(button->handler)](DialogModel& d, Ui& ui) {
      if (!FieldsHoldNumbers(d, ui, EntryRules::Careful, fields)) return;
      if (work)
        work(d, ui);
      else
        d.Close(id);
    };
  }
}

}  // namespace ct
