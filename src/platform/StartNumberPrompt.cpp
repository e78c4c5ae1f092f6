/*
 * Turns the answer to a text prompt into a list's first number, or into nothing.
 */
#include "platform/StartNumberPrompt.h"

#include <string>

#include "core/Conversions.h"
#include "platform/PromptDialog.h"

namespace ct {
namespace {

constexpr std::int32_t kHighestStartNumber = 2000000000;

}  // namespace

std::optional<std::int32_t> AskStartNumber(Ui& ui, std::string_view question) {
  const std::optional<std::string> answer = PromptDialog(ui, question, "1");
  if (!answer) return std::nullopt;
  const std::int32_t number = ParseDecimal(*answer);
  // The caller can't tell a refused number from Cancel: both give nothing.
  if (number < 1 || number > kHighestStartNumber) return std::nullopt;
  return number;
}

}  // namespace ct
