#pragma once
// The About box (dialog 2210).

namespace ct {

class Ui;
struct DialogModel;

DialogModel AboutDialog();
void ShowAbout(Ui& ui);

}  // namespace ct
