/*
 * Builds a small dialog of fixed texts with an icon and an OK button, and hands it to the Ui to
 * run.
 */
#include "shell/About.h"

#include "platform/Ui.h"

namespace ct {

DialogModel AboutDialog() {
  DialogModel about;
  about.resourceId = 2210;
  about.caption = "Cinetrove Library Management System";
  about.centred = true;
  about.AddIcon(8000);
  about.AddText(-1, {}, "Version 2.20");
  about.AddText(-1, {}, "Production 18/12/1997");
  about.AddButton(1, "OK", true);
  return about;
}

void ShowAbout(Ui& ui) {
  DialogModel about = AboutDialog();
  ui.RunDialog(about);
}

}  // namespace ct
