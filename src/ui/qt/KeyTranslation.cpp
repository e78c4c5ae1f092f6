/*
 * Translates a Qt key event into the shell's Key: function keys first, then the named keys, then a
 * single printable character.
 */
#include "ui/qt/KeyTranslation.h"

#include <QKeyEvent>

namespace ct::qt {

std::optional<Key> KeyOf(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const int key = event.key();
  // Relies on F1 to F12 being consecutive in KeyName as in Qt: F3 becomes F1 plus 2.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return Key{KeyName(int(KeyName::F1) + key - Qt::Key_F1)};
  switch (key) {
    case Qt::Key_Tab: return Key{KeyName::Tab};
    case Qt::Key_Left: return Key{KeyName::Left};
    case Qt::Key_Right: return Key{KeyName::Right};
    case Qt::Key_Up: return Key{KeyName::Up};
    case Qt::Key_Down: return Key{KeyName::Down};
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key{KeyName::Enter};
    case Qt::Key_Space: return Key{KeyName::Space};
    default: break;
  }
  const QString text = event.text();
  // Only codes 33 to 255 fit the one-byte character; Space was handled above.
  if (text.size() == 1 && text[0].unicode() > 32 && text[0].unicode() < 256)
    return Key{KeyName::Character, char(text[0].unicode())};
  return std::nullopt;
}

}  // namespace ct::qt
