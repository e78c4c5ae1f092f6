#include "platform/RadioChoice.h"

#include <string>

#include "platform/DialogModel.h"
#include "platform/Ui.h"

namespace ct {

void AddRadioChoice(DialogModel& dialog, std::initializer_list<RadioOption> options) {
  bool first = true;
  for (const RadioOption& option : options) {
    dialog.AddRadio(option.id, std::string(option.label), 1, first);
    first = false;
  }
  dialog.AddButton(1, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
}

std::optional<int> RunRadioChoice(Ui& ui, DialogModel& dialog) {
  if (ui.RunDialog(dialog) != 1) return std::nullopt;
  return dialog.CheckedRadio(1);
}

}  // namespace ct
