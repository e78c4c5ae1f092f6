/*
 * Redraws a bitmap at a given size, keeping its proportions and filling the rest of the frame with
 * one colour. The source is checked and its layout worked out once; output pixels are then looked
 * up in it by position. The fitted area decides which pixels come from the picture and how their
 * positions map back to it.
 */
#include "core/BitmapFit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/BitmapFile.h"

namespace ct {
namespace {

std::uint32_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// The source bitmap's pixels as 0xRRGGBB, read on demand.
struct Source {
  // Borrowed: the bitmap's bytes must outlive this object.
  std::string_view bytes;
  int width = 0, height = 0;
  bool topDown = false;
  std::uint32_t bits = 0;
  std::size_t pixels = 0, rowBytes = 0;
  std::vector<std::uint32_t> palette;

  std::uint32_t At(int x, int y) const {
    // Bottom-up files hold the last row first: with height 10, y 0 is stored as row 9.
    const int row = topDown ? y : height - 1 - y;
    const std::size_t start = pixels + static_cast<std::size_t>(row) * rowBytes;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[start + i]); };
    switch (bits) {
      case 1: case 4: case 8: {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        // The leftmost pixel sits in the high bits. At 4 bits, x 2 starts at bit 8, the upper half
        // of byte 1 (shift 4), and x 3 is its lower half (shift 0).
        const unsigned index = byte(bit / 8) >> (8 - bits - bit % 8) & ((1u << bits) - 1);
        return index < palette.size() ? palette[index] : 0;
      }
      case 16: {
        const std::uint32_t v = byte(std::size_t(x) * 2) | std::uint32_t(byte(std::size_t(x) * 2 + 1)) << 8;
        // Repeats the top bits at the bottom so that the full range is reached: 31 gives 248 | 7 =
        // 255, and 0 stays 0.
        const auto five = [](std::uint32_t c) { return (c << 3) | (c >> 2); };
        return five(v >> 10 & 31) << 16 | five(v >> 5 & 31) << 8 | five(v & 31);
      }
      default: {
        const std::size_t at = static_cast<std::size_t>(x) * (bits / 8);
        return std::uint32_t(byte(at + 2)) << 16 | std::uint32_t(byte(at + 1)) << 8 | byte(at);
      }
    }
  }
};

std::optional<Source> Read(std::string_view b) {
  // The probe bounds the sides and places palette and rows inside the bytes; the reads here and in
  // At rely on that and test no offsets themselves.
  if (ProbeBitmapBytes(b).check != BitmapCheck::Readable) return std::nullopt;
  const std::uint32_t headerSize = U32(b, 14);
  if (headerSize < 40) return std::nullopt;  // the old 12-byte form: rare enough to refuse
  Source s;
  s.bytes = b;
  const auto height = static_cast<std::int32_t>(U32(b, 22));
  s.width = static_cast<int>(U32(b, 18));
  s.height = std::abs(height);
  s.topDown = height < 0;
  s.bits = U16(b, 28);
  if (U32(b, 30) != 0) return std::nullopt;  // compressed or bit fields
  s.pixels = U32(b, 10);
  s.rowBytes = (static_cast<std::size_t>(s.width) * s.bits + 31) / 32 * 4;
  if (s.bits <= 8) {
    std::uint32_t colours = U32(b, 46);
    if (colours == 0) colours = 1u << s.bits;
    const std::size_t table = 14 + headerSize;
    for (std::uint32_t i = 0; i < colours; ++i) {
      const std::size_t at = table + std::size_t(i) * 4;
      s.palette.push_back(std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
                          std::uint8_t(b[at]));
    }
  }
  return s;
}

// a x b / c, rounded to the nearest whole number.
int Scaled(int a, int b, int c) {
  // Adding half the divisor rounds a half up: 3 x 5 / 2 is (30 + 2) / 4 = 8.
  return static_cast<int>((2 * static_cast<std::int64_t>(a) * b + c) / (2 * static_cast<std::int64_t>(c)));
}

}  // namespace

// An 800 x 600 picture in a 100 x 100 frame gets width 100, height 75, and y 12 from the 25 left
// over. A side that would round to 0 becomes 1, since FitBitmapFile divides by both sides.
FrameArea FittedArea(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight) {
  FrameArea area{0, 0, frameWidth, frameHeight};
  if (pictureWidth < 1 || pictureHeight < 1) return area;
  // Wider than the frame in proportion: the width fills it; else the height.
  if (static_cast<std::int64_t>(pictureWidth) * frameHeight >= static_cast<std::int64_t>(pictureHeight) * frameWidth)
    area.height = std::max(1, Scaled(pictureHeight, frameWidth, pictureWidth));
  else
    area.width = std::max(1, Scaled(pictureWidth, frameHeight, pictureHeight));
  area.x = (frameWidth - area.width) / 2;
  area.y = (frameHeight - area.height) / 2;
  return area;
}

std::optional<std::string> FitBitmapFile(std::string_view bmp, int width, int height) {
  if (width < 1 || width > kMaxBitmapSide || height < 1 || height > kMaxBitmapSide) return std::nullopt;
  const std::optional<Source> source = Read(bmp);
  if (!source) return std::nullopt;

  const std::uint32_t rowBytes = Bitmap24RowBytes(width);
  std::string out = Bitmap24Headers(width, height);
  // Rows bottom-up, as a plain bitmap stores them; each pixel of the picture's
  // area from the middle of the source area it covers.
  const FrameArea area = FittedArea(source->width, source->height, width, height);
  const auto inside = [](int at, int from, int length) { return at >= from && at < from + length; };
  for (int y = height - 1; y >= 0; --y) {
    // Doubling keeps the half-pixel centre in whole numbers: 4 source pixels across an area 2 wide
    // give sx 1 and 3. Outside the area the result may lie beyond the source, and `inside` keeps
    // it from being used.
    const int sy =
        static_cast<int>((2 * std::int64_t(y - area.y) + 1) * source->height / (2 * std::int64_t(area.height)));
    const std::size_t rowStart = out.size();
    for (int x = 0; x < width; ++x) {
      const int sx =
          static_cast<int>((2 * std::int64_t(x - area.x) + 1) * source->width / (2 * std::int64_t(area.width)));
      const std::uint32_t colour =
          inside(x, area.x, area.width) && inside(y, area.y, area.height) ? source->At(sx, sy) : kPictureFill;
      out.push_back(static_cast<char>(colour & 0xFF));
      out.push_back(static_cast<char>(colour >> 8 & 0xFF));
      out.push_back(static_cast<char>(colour >> 16 & 0xFF));
    }
    out.resize(rowStart + rowBytes, '\0');
  }
  return out;
}

}  // namespace ct
