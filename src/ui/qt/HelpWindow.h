#pragma once
// The user manual, shown by the Help menu and F1.

#include <QString>

class QWidget;

namespace ct::qt {

// Opens the manual at the section whose heading matches `topic` (the start when none does).
void ShowHelpWindow(const QString& topic, QWidget* parent);

}  // namespace ct::qt
