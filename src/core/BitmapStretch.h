#pragma once
// Stretching a BMP file to another size without a drawing library, for the
// front ends that have none (the script runner): a plain bitmap in, a plain
// 24-bit bitmap out.

#include <optional>
#include <string>
#include <string_view>

namespace ct {

// The bitmap stretched to width x height (nearest pixel) as a 24-bit BMP file.
// Plain rows only: 1, 4 or 8 bits with a colour table, or 16 (5-5-5), 24 or 32
// bits. None for anything else, or for sides outside 1..kMaxBitmapSide.
std::optional<std::string> StretchBitmapFile(std::string_view bmp, int width, int height);

}  // namespace ct
