#include "shell/Prompts.h"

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

void ShowAbout(Ui& ui) {
  DialogModel about;
  about.resourceId = 2210;
  about.caption = "Cinetrove Library Management System";
  about.centred = true;
  about.AddIcon(8000);
  about.AddText(-1, {}, "Version 2.20");
  about.AddText(-1, {}, "Production 18/12/1997");
  about.AddButton(1, "OK", true);
  ui.RunDialog(about);
}

}  // namespace ct
