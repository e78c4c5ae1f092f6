#pragma once
// A key press as the main window's key table knows it.

#include <optional>

#include "shell/Keys.h"

class QKeyEvent;

namespace ct::qt {

// Nothing for keys the table cannot name (modifiers held with Ctrl or Alt,
// keys without a character).
std::optional<Key> KeyOf(const QKeyEvent& event);

}  // namespace ct::qt
