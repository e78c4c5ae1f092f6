/*
 * Places two columns of two buttons and the logo in the left quarter of the window; only
 * horizontal positions follow the width.
 */
#include "shell/CounterLayout.h"

namespace ct {
namespace {
constexpr int kTopRowY = 90;
constexpr int kBottomRowY = 170;
constexpr int kLogoY = 270;
}  // namespace

// Integer divisions truncate toward zero, as the narrow window needs.
CounterLayout::CounterLayout(int clientWidth)
    : quarter(clientWidth / 4), leftX((quarter - 128) / 3), rightEdge(quarter + (128 - quarter) / 3) {}

PixelRect CounterLayout::Button(int button) const {
  // At a width of 1024, quarter is 256, leftX 42 and rightEdge 214, so the columns start at 42 and
  // 150.
  const int x = button % 2 == 0 ? leftX : rightEdge - kLargeButtonSize;
  const int y = button < 2 ? kTopRowY : kBottomRowY;
  return {x, y, kLargeButtonSize, kLargeButtonSize};
}

PixelRect CounterLayout::Frame(int button) const {
  const PixelRect b = Button(button);
  return {b.x - 1, b.y - 1, b.width + 2, b.height + 2};
}

PixelRect CounterLayout::Logo() const { return {(quarter - kLogoWidth) / 2, kLogoY, kLogoWidth, kLogoHeight}; }

}  // namespace ct
