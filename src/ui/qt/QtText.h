#pragma once
// The one crossing between Qt's strings and the Latin-1 bytes of the shop's
// files, and the names of files and directories, which the file system spells
// in UTF-8.

#include <QString>
#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace ct::qt {

QString ToQt(std::string_view latin1);
// A character outside Latin-1 becomes "?".
std::string FromQt(const QString& text);

// A file or directory name typed or shown in the window.
QString NameToQt(std::string_view utf8);
std::string NameFromQt(const QString& name);

// Makes the field behave as the shop's entry fields do: capitals while typing
// (when asked), characters outside Latin-1 shown as "?", at most maxChars taken.
void SetUpField(QLineEdit* field, int maxChars, bool capitals);
// A field for a name takes every character the file system does.
void SetUpNameField(QLineEdit* field, int maxChars);

}  // namespace ct::qt
