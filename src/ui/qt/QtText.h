#pragma once
// The one crossing between Qt's strings and the Latin-1 bytes of the shop's files.

#include <QString>
#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace ct::qt {

QString ToQt(std::string_view latin1);
// A character outside Latin-1 becomes "?".
std::string FromQt(const QString& text);

// Makes the field behave as the shop's entry fields do: capitals while typing
// (when asked), characters outside Latin-1 shown as "?", at most maxChars taken.
void SetUpField(QLineEdit* field, int maxChars, bool capitals);

}  // namespace ct::qt
