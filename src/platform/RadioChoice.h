#pragma once
// A dialog that asks for one of several ways to go on: one radio group, the
// first way chosen, then OK and Cancel.

#include <initializer_list>
#include <optional>
#include <string_view>

namespace ct {

class Ui;
struct DialogModel;

struct RadioOption {
  int id;
  std::string_view label;
};

// Adds the options as radio group 1 and the OK and Cancel buttons.
void AddRadioChoice(DialogModel& dialog, std::initializer_list<RadioOption> options);

// Shows the dialog: the chosen option's id after OK, nothing after Cancel.
std::optional<int> RunRadioChoice(Ui& ui, DialogModel& dialog);

}  // namespace ct
