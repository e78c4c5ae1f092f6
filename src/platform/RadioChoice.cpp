/*
 * Builds a dialog around radio group 1 and reads the answer back from whichever radio is checked
 * when it closes. RequireAChoice changes radios and an OK button that are already there, so it
 * belongs after AddRadioChoice and before RunRadioChoice.
 */
#include "platform/RadioChoice.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/DialogModel.h"
#include "platform/Ui.h"

namespace ct {

void AddRadioChoice(DialogModel& dialog, std::initializer_list<RadioOption> options, std::string_view heading) {
  bool first = true;
  std::vector<int> ids;
  for (const RadioOption& option : options) {
    dialog.AddRadio(option.id, std::string(option.label), 1, first);
    first = false;
    ids.push_back(option.id);
  }
  dialog.layout.Rows(std::string(heading), ids);
  if (!ids.empty()) dialog.layout.focus = ids.front();
  dialog.AddButton(1, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
}

void RequireAChoice(DialogModel& dialog, std::string request, std::string caption) {
  for (DialogControl& c : dialog.controls)
    if (c.kind == ControlKind::Radio && c.group == 1) c.checked = false;
  // The texts move into the handler because it runs after this function has returned; it closes
  // with 1, the result RunRadioChoice takes as OK.
  if (DialogButton* ok = dialog.FindButton(1))
    ok->handler = [request = std::move(request), caption = std::move(caption)](DialogModel& d, Ui& ui) {
      if (d.CheckedRadio(1))
        d.Close(1);
      else
        ui.Message(request, caption, MessageButtons::Ok, MessageIcon::Warning);
    };
}

std::optional<int> RunRadioChoice(Ui& ui, DialogModel& dialog) {
  // Any result but 1 gives nothing, even with a radio checked.
  if (ui.RunDialog(dialog) != 1) return std::nullopt;
  return dialog.CheckedRadio(1);
}

}  // namespace ct
