#pragma once
// Alt-letter keys for a dialog's buttons, chosen from their texts; the texts
// themselves stay as the commands wrote them.

#include <QString>

namespace ct::qt {

// `text` with "&" before the first letter no other button of the dialog has
// taken (word starts first), or as it was when none is left. `taken` gathers
// the letters chosen, in lower case.
QString WithMnemonic(const QString& text, QString& taken);

}  // namespace ct::qt
