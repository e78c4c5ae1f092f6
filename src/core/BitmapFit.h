#pragma once
// Fitting a picture into a frame of another size, keeping its proportions:
// the geometry both front ends use, and the fit of a BMP file without a
// drawing library, for the front ends that have none (the script runner): a
// plain bitmap in, a plain 24-bit bitmap out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

// The strips a fitted picture leaves in its frame are white, the card a
// photograph is mounted on.
inline constexpr std::uint32_t kPictureFill = 0xFFFFFF;

// Where a picture goes in the frame: as large as fits without changing its
// proportions, centred, at least one pixel each way.
struct FrameArea {
  int x = 0, y = 0, width = 0, height = 0;
};
FrameArea FittedArea(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight);

// The bitmap fitted into width x height (nearest pixel), the rest filled with
// kPictureFill, as a 24-bit BMP file of width x height. Plain rows only: 1, 4
// or 8 bits with a colour table, or 16 (5-5-5), 24 or 32 bits. None for
// anything else, or for sides outside 1..kMaxBitmapSide.
std::optional<std::string> FitBitmapFile(std::string_view bmp, int width, int height);

}  // namespace ct
