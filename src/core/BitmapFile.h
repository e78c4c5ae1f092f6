#pragma once
// Member pictures are plain BMP files: a 14-byte file header and a
// device-independent bitmap. Whether one can be shown is decided here, from its
// headers, so that the window and the script runner agree on every file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ct {

enum class BitmapCheck { Readable, NotOpened, NotABitmap };

struct BitmapProbe {
  BitmapCheck check = BitmapCheck::NotOpened;
  int width = 0;   // the bitmap's own pixel size, when readable
  int height = 0;
};

// Readable when the magic is "BM", the information header is one of the known
// kinds, the colour depth and compression go together, the sides lie between
// 1 and kMaxBitmapSide pixels, and the pixel rows lie inside the file.
inline constexpr int kMaxBitmapSide = 8192;
BitmapProbe ProbeBitmapBytes(std::string_view bytes);
BitmapProbe ProbeBitmapFile(const std::filesystem::path& file);

// The bytes of an uncompressed 24-bit bitmap file of one colour (0xRRGGBB),
// with the file header filled as the picture store fills it.
std::string SolidBitmapFile(int width, int height, std::uint32_t colour);

// The headers of such a file of width x height, its pixel rows to follow
// bottom-up, each Bitmap24RowBytes long (blue, green, red, then padding).
std::string Bitmap24Headers(int width, int height);
std::uint32_t Bitmap24RowBytes(int width);

}  // namespace ct
