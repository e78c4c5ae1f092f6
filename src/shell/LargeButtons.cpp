/*
 * Moves the selection on a grid of two by two, where bit 0 is the column and bit 1 the row.
 */
#include "shell/LargeButtons.h"

namespace ct {

int MovedFrame(int selected, KeyName key) {
  switch (key) {
    case KeyName::Tab: return (selected + 1) % kLargeButtons;
    case KeyName::Left:
    case KeyName::Right: return selected ^ 1;  // 0 <-> 1, 2 <-> 3
    case KeyName::Up:
    case KeyName::Down: return selected ^ 2;  // 0 <-> 2, 1 <-> 3
    default: return selected;
  }
}

}  // namespace ct
