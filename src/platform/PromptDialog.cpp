#include "platform/PromptDialog.h"

#include "core/Latin1.h"
#include "platform/Ui.h"

namespace ct {

std::optional<std::string> PromptDialog(Ui& ui, std::string_view question, std::string_view initial) {
  std::optional<std::string> answer = ui.Prompt(question, initial);
  if (!answer) return std::nullopt;
  // The front ends type as the field does; this keeps the guarantee for any of them.
  std::string text = Capitals(*answer);
  if (text.size() > kPromptAnswerChars) text.resize(kPromptAnswerChars);
  return text;
}

std::optional<std::string> PathPrompt(Ui& ui, std::string_view question, std::string_view initial) {
  std::optional<std::string> answer = ui.PromptPath(question, initial);
  if (!answer) return std::nullopt;
  return std::string(Utf8Prefix(*answer, kPathAnswerChars));
}

}  // namespace ct
