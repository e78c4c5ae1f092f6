#pragma once
// Where the large buttons, their frame and the logo sit in the main window's
// client area, worked out from its width on every resize.

namespace ct {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct CounterLayout {
  int quarter = 0;    // the message pane's left edge
  int leftX = 0;      // the left column's buttons
  int rightEdge = 0;  // the right column's buttons end here

  explicit CounterLayout(int clientWidth);

  // Button 0 rent, 1 return, 2 new member, 3 amend member; 64 x 64.
  PixelRect Button(int button) const;
  // The one-pixel frame just outside the button: its first and last pixels
  // are x .. x + width - 1, y .. y + height - 1.
  PixelRect Frame(int button) const;
  // The 130 x 98 logo, centred left of the pane.
  PixelRect Logo() const;
};

constexpr int kLargeButtonSize = 64;
constexpr int kLogoWidth = 130;
constexpr int kLogoHeight = 98;

}  // namespace ct
