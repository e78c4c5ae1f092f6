#pragma once
// A dialog that asks for one of several ways to go on: one radio group, the
// first way chosen, then OK and Cancel.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

class Ui;
struct DialogModel;

struct RadioOption {
  int id;
  std::string_view label;
};

// Adds the options as radio group 1 and the OK and Cancel buttons; the window
// shows them as a section under `heading`, the focus on the first.
void AddRadioChoice(DialogModel& dialog, std::initializer_list<RadioOption> options, std::string_view heading = {});

// None of the options chosen on opening, and OK refused with `request` (under
// `caption`) until one is: for a choice that must not be made by default.
void RequireAChoice(DialogModel& dialog, std::string request, std::string caption);

// Shows the dialog: the chosen option's id after OK, nothing after Cancel.
std::optional<int> RunRadioChoice(Ui& ui, DialogModel& dialog);

}  // namespace ct
