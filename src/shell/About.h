#pragma once
// The About box (dialog 2210).

namespace ct {

class Ui;

void ShowAbout(Ui& ui);

}  // namespace ct
