/*
 * Picks a button's Alt letter in two passes, first at word starts, then anywhere.
 */
#include "ui/qt/Mnemonics.h"

namespace ct::qt {

QString WithMnemonic(const QString& text, QString& taken) {
  QString escaped = text;
  escaped.replace('&', "&&");
  auto free = [&](qsizetype i) { return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()); };
  qsizetype chosen = -1;
  for (qsizetype i = 0; i < text.size() && chosen < 0; ++i)
    if ((i == 0 || !text[i - 1].isLetterOrNumber()) && free(i)) chosen = i;
  for (qsizetype i = 0; i < text.size() && chosen < 0; ++i)
    if (free(i)) chosen = i;
  if (chosen < 0) return escaped;
  taken += text[chosen].toLower();
  // Every "&" before the chosen letter was doubled.
  const qsizetype at = chosen + text.left(chosen).count('&');
  // For "R&B" with r taken, B at index 2 is chosen; one earlier "&" moves it to 3, giving "R&&&B".
  return escaped.insert(at, '&');
}

}  // namespace ct::qt
