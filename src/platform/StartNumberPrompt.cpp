/*
 * Asks for a whole number through AskWholeNumber and turns an answer out of range into no answer.
 */
#include "platform/StartNumberPrompt.h"


namespace ct {
namespace {

constexpr std::int32_t kHighestStartNumber = 2000000000;

}  // namespace

std::optional<std::int32_t> AskStartNumber(Ui& ui, EntryRules rules, std::string_view question) {
  const std::optional<std::int32_t> number = AskWholeNumber(ui, rules, question, "1", Signs::None);
  // Text read as 0 fails here and ends like Cancel.
  if (!number || *number < 1 || *number > kHighestStartNumber) return std::nullopt;
  return number;
}

}  // namespace ct
