/*
 * Turns text from Qt's strings into bytes and back, Latin-1 for ordinary text and UTF-8 for names,
 * and runs the Latin-1 pair over each edit of a field set up by SetUpField.
 */
#include "ui/qt/QtText.h"

#include <QLineEdit>

#include "core/Latin1.h"

namespace ct::qt {

QString ToQt(std::string_view latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // Going by whole code points gives one byte for a character that UTF-16 holds as two units.
  for (char32_t codePoint : text.toUcs4()) out.push_back(Latin1FromCodePoint(codePoint));
  return out;
}

QString NameToQt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string NameFromQt(const QString& name) { return name.toUtf8().toStdString(); }

void SetUpNameField(QLineEdit* field, int maxChars) {
  if (maxChars > 0) field->setMaxLength(maxChars);
}

void SetUpField(QLineEdit* field, int maxChars, bool capitals) {
  if (maxChars > 0) field->setMaxLength(maxChars);
  QObject::connect(field, &QLineEdit::textEdited, field, [field, capitals](const QString& typed) {
    std::string latin1 = FromQt(typed);
    if (capitals) latin1 = Capitals(latin1);
    const QString shown = ToQt(latin1);
    if (shown != typed) {
      // setText does not emit textEdited, so this does not call itself, but it moves the cursor,
      // hence the saved position.
      const int cursor = field->cursorPosition();
      field->setText(shown);
      field->setCursorPosition(cursor);
    }
  });
}

}  // namespace ct::qt
