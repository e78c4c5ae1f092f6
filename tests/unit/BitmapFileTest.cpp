// Which picture files can be shown: the headers decide, for both front ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BitmapFile.h"
#include "core/BitmapFit.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Overwrites two bytes in place, low byte first as BMP fields are stored; bits above the 16th are
// dropped, and at + 1 must lie inside the string.
void Set16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
// Low half first, so -3 cast to unsigned is stored as FD FF FF FF.
void Set32(std::string& b, std::size_t at, std::uint32_t v) {
  Set16(b, at, v & 0xFFFF);
  Set16(b, at + 2, v >> 16);
}

// The same 4 x 3 picture with the old 12-byte header: 16-bit sides, no compression field.
std::string OldHeaderBitmap() {
  // The modern headers take 14 + 40 = 54 bytes, the old ones 14 + 12 = 26. The rows are taken over
  // unchanged: 4 pixels of 3 bytes fill 12 bytes and need no padding, so the result is 26 + 36 =
  // 62 bytes long.
  const std::string modern = SolidBitmapFile(4, 3, 0xFF0000);
  std::string b = modern.substr(0, 14) + std::string(12, '\0') + modern.substr(54);
  Set32(b, 2, static_cast<std::uint32_t>(b.size()));
  Set32(b, 10, 26);
  // The header's own length, 12, is what marks the old form; width, height, planes and bits per
  // pixel follow as 16-bit fields, at other offsets than in the 40-byte header.
  Set32(b, 14, 12);
  Set16(b, 18, 4);
  Set16(b, 20, 3);
  Set16(b, 22, 1);
  Set16(b, 24, 24);
  return b;
}

TEST(BitmapFile, HeadersDecideWhetherAPictureCanBeShown) {
  const struct {
    const char* what;
    // Takes the whole file by reference, so a row can patch a field, shorten the file or put
    // another one in its place. Refused files are expected to report 0 x 0, even where the header
    // still names a size.
    std::function<void(std::string&)> change;
    BitmapCheck check;
    int width, height;
  } cases[] = {
      {"as written", [](std::string&) {}, BitmapCheck::Readable, 4, 3},
      {"rows stored top-down", [](std::string& b) { Set32(b, 22, static_cast<std::uint32_t>(-3)); },
       BitmapCheck::Readable, 4, 3},
      {"the old header", [](std::string& b) { b = OldHeaderBitmap(); }, BitmapCheck::Readable, 4, 3},
      {"a file size field that is wrong", [](std::string& b) { Set32(b, 2, 0); }, BitmapCheck::Readable, 4, 3},
      {"no magic", [](std::string& b) { b[1] = 'A'; }, BitmapCheck::NotABitmap, 0, 0},
      {"the last row cut short", [](std::string& b) { b.pop_back(); }, BitmapCheck::NotABitmap, 0, 0},
      {"headers only", [](std::string& b) { b.resize(54); }, BitmapCheck::NotABitmap, 0, 0},
      {"a file header only", [](std::string& b) { b.resize(14); }, BitmapCheck::NotABitmap, 0, 0},
      {"an empty file", [](std::string& b) { b.clear(); }, BitmapCheck::NotABitmap, 0, 0},
      {"no width", [](std::string& b) { Set32(b, 18, 0); }, BitmapCheck::NotABitmap, 0, 0},
      {"a side too long", [](std::string& b) { Set32(b, 22, kMaxBitmapSide + 1); }, BitmapCheck::NotABitmap, 0, 0},
      {"an unknown header", [](std::string& b) { Set32(b, 14, 20); }, BitmapCheck::NotABitmap, 0, 0},
      {"two planes", [](std::string& b) { Set16(b, 26, 2); }, BitmapCheck::NotABitmap, 0, 0},
      {"7 bits a pixel", [](std::string& b) { Set16(b, 28, 7); }, BitmapCheck::NotABitmap, 0, 0},
      {"an embedded JPEG", [](std::string& b) { Set32(b, 30, 4); }, BitmapCheck::NotABitmap, 0, 0},
      {"run-length coding at 24 bits", [](std::string& b) { Set32(b, 30, 1); }, BitmapCheck::NotABitmap, 0, 0},
      {"pixels inside the header", [](std::string& b) { Set32(b, 10, 40); }, BitmapCheck::NotABitmap, 0, 0},
      {"pixels beyond the end", [](std::string& b) { Set32(b, 10, 1000); }, BitmapCheck::NotABitmap, 0, 0},
      {"a palette the pixels overlap",
       [](std::string& b) {
         Set16(b, 28, 8);  // 256 colours of 4 bytes would end at byte 1078
         // The file has to grow past byte 1078, or it could be refused for ending inside the
         // palette. The pixel offset stays at 54, which leaves the overlap as the fault.
         b.resize(2000, '\0');
       },
       BitmapCheck::NotABitmap, 0, 0},
      {"more colours than 8 bits hold",
       [](std::string& b) {
         Set16(b, 28, 8);
         // Offset 46 holds the number of colours used; 8 bits can number 256 at most, so 257 is
         // the first value too many.
         Set32(b, 46, 257);
       },
       BitmapCheck::NotABitmap, 0, 0},
  };
  for (const auto& c : cases) {
    // A fresh file for each row keeps one change from reaching the next. Its rows have no padding,
    // so even a single byte dropped from the end is pixel data.
    std::string bytes = SolidBitmapFile(4, 3, 0x336699);
    c.change(bytes);
    const BitmapProbe probe = ProbeBitmapBytes(bytes);
    EXPECT_EQ(probe.check, c.check) << c.what;
    EXPECT_EQ(probe.width, c.width) << c.what;
    EXPECT_EQ(probe.height, c.height) << c.what;
  }
}

TEST(BitmapFile, AFileIsProbedFromTheDisk) {
  test::TempDir dir;
  EXPECT_EQ(ProbeBitmapFile(dir.path() / "m12.bmp").check, BitmapCheck::NotOpened);
  // The stream is a temporary that closes at the end of this statement, so the bytes are on file
  // before the probe opens it.
  std::ofstream(dir.path() / "m12.bmp", std::ios::binary) << SolidBitmapFile(128, 96, 0);
  const BitmapProbe probe = ProbeBitmapFile(dir.path() / "m12.bmp");
  EXPECT_EQ(probe.check, BitmapCheck::Readable);
  EXPECT_EQ(probe.width, 128);
  EXPECT_EQ(probe.height, 96);
}

TEST(BitmapFile, RowsArePaddedToWholeWords) {
  // 5 pixels of 3 bytes make 15, padded to 16; the header is 54 bytes.
  const std::string bytes = SolidBitmapFile(5, 2, 0x010203);
  ASSERT_EQ(bytes.size(), 54u + 2 * 16);
  EXPECT_EQ(bytes.substr(54, 3), std::string("\x03\x02\x01", 3));  // blue, green, red
  // The size field starts at offset 2, low byte first, and its two low bytes are enough for 86.
  // The casts keep a byte above 127 from turning negative.
  EXPECT_EQ(static_cast<unsigned char>(bytes[2]) | static_cast<unsigned char>(bytes[3]) << 8, 86);
}

}  // namespace
}  // namespace ct

namespace ct {
namespace {

// A BMP file of `bits` per pixel with the given colour table and raw rows.
std::string RawBitmap(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                      const std::string& rows, std::uint32_t compression = 0) {
  // Appends the low byte first. The 64-bit value matters for the 8-byte field below, where the
  // shift reaches 56 and would be undefined on a 32-bit type.
  auto put = [](std::string& b, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  // Pixels begin right after the palette, at 4 bytes a colour: two colours give 54 + 8 = 62, an
  // empty palette 54.
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
  std::string b = "BM";
  put(b, offset + static_cast<std::uint32_t>(rows.size()), 4);
  put(b, 0, 4);
  put(b, offset, 4);
  put(b, 40, 4);
  put(b, static_cast<std::uint32_t>(width), 4);
  put(b, static_cast<std::uint32_t>(height), 4);
  put(b, 1, 2);
  put(b, static_cast<std::uint32_t>(bits), 2);
  put(b, compression, 4);
  put(b, static_cast<std::uint32_t>(rows.size()), 4);
  put(b, 0, 8);
  put(b, static_cast<std::uint32_t>(palette.size()), 4);  // colours used
  put(b, 0, 4);
  for (std::uint32_t colour : palette) put(b, colour, 4);
  // The rows are appended as given, so the caller pads each to a multiple of 4 bytes and puts the
  // bottom one first.
  return b + rows;
}

// The colour at (x, y), y from the top, of a 24-bit bottom-up bitmap.
std::uint32_t PixelAt(const std::string& bmp, int width, int height, int x, int y) {
  // Rounds the row up to a multiple of 4 bytes: width 1 gives (3 + 3) / 4 * 4 = 4, width 128 stays
  // at 384.
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t at = 54 + static_cast<std::size_t>(height - 1 - y) * row + static_cast<std::size_t>(x) * 3;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bmp[at + i])); };
  return byte(2) << 16 | byte(1) << 8 | byte(0);
}

TEST(FitBitmapFile, EveryPlainDepthBecomesA24BitBitmapOfTheSizeAskedFor) {
  // 2 x 2 pictures: left column red, right column blue, in each depth's own form.
  const std::uint32_t red = 0xFF0000, blue = 0x0000FF;
  const struct {
    const char* name;
    // Both rows of each picture are alike, so row order plays no part here. The explicit string
    // lengths keep the zero bytes. At 1 bit, 0x40 is 01 from the top bit down: palette entry 0,
    // then 1. At 16 bits, 0x7C00 is full red and 0x001F full blue, 5 bits each.
    std::string bmp;
  } cases[] = {
      {"24 bits", RawBitmap(2, 2, 24, {}, std::string("\x00\x00\xFF\xFF\x00\x00\0\0", 8) + std::string("\x00\x00\xFF\xFF\x00\x00\0\0", 8))},
      {"32 bits", RawBitmap(2, 2, 32, {}, std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8) + std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8))},
      {"8 bits", RawBitmap(2, 2, 8, {red, blue}, std::string("\x00\x01\0\0\x00\x01\0\0", 8))},
      {"1 bit", RawBitmap(2, 2, 1, {red, blue}, std::string("\x40\0\0\0\x40\0\0\0", 8))},
      {"16 bits", RawBitmap(2, 2, 16, {}, std::string("\x00\x7C\x1F\x00\0\0\0\0", 4) + std::string("\x00\x7C\x1F\x00", 4))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> fitted = FitBitmapFile(c.bmp, 128, 96);
    ASSERT_TRUE(fitted);
    const BitmapProbe probe = ProbeBitmapBytes(*fitted);
    EXPECT_EQ(probe.check, BitmapCheck::Readable);
    EXPECT_EQ(probe.width, 128);
    EXPECT_EQ(probe.height, 96);
    EXPECT_EQ(fitted->size(), 54u + 128 * 3 * 96);
    // The square picture takes the 96 middle columns.
    EXPECT_EQ(PixelAt(*fitted, 128, 96, 20, 50), red);
    // The picture covers columns 16 to 111, red up to 63 and blue from 64, so x = 20 and x = 100
    // lie well inside their halves.
    EXPECT_EQ(PixelAt(*fitted, 128, 96, 100, 50), blue);
  }
}

// A picture keeps its proportions: scaled to fit inside the frame, centred,
// the strips left over white.
TEST(FitBitmapFile, KeepsTheProportionsAndFillsTheRestWhite) {
  constexpr std::uint32_t kPhoto = 0x336699, kWhite = 0xFFFFFF;
  const struct {
    int width, height;
    // Right and bottom are exclusive. For 40 x 60 the smaller of 128 / 40 = 3.2 and 96 / 60 = 1.6
    // decides: 64 x 96, with (128 - 64) / 2 = 32 columns left over on each side.
    int left, top, right, bottom;  // the picture's own area in the 128 x 96 result
  } cases[] = {
      {480, 640, 28, 0, 100, 96},  // a portrait: 72 x 96, strips of 28 on each side
      {400, 100, 0, 32, 128, 64},  // wide: 128 x 32, strips of 32 above and below
      {40, 60, 32, 0, 96, 96},     // small: scaled up as well
      {8, 6, 0, 0, 128, 96},       // the frame's own proportions: no strips
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const std::optional<std::string> fitted = FitBitmapFile(SolidBitmapFile(c.width, c.height, kPhoto), 128, 96);
    ASSERT_TRUE(fitted);
    // Has to hold before the loop, since PixelAt reads at computed offsets without checking them
    // against the length.
    ASSERT_EQ(fitted->size(), 54u + 128 * 3 * 96);
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 128; ++x) {
        const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        // An assertion rather than an expectation, so a wrong picture stops at its first bad pixel
        // instead of reporting up to 12288 of them.
        ASSERT_EQ(PixelAt(*fitted, 128, 96, x, y), inside ? kPhoto : kWhite) << x << ", " << y;
      }
  }
}

TEST(FitBitmapFile, RefusesWhatItCannotReadAndSizesOutOfRange) {
  const std::string plain = SolidBitmapFile(4, 3, 0x112233);
  EXPECT_FALSE(FitBitmapFile("not a picture", 128, 96));
  // Run-length coding does belong with 8 bits a pixel, so here the coding itself is refused, not a
  // mismatch with the depth.
  EXPECT_FALSE(FitBitmapFile(RawBitmap(2, 2, 8, {0, 0}, std::string(8, '\0'), 1), 128, 96));  // run-length
  EXPECT_FALSE(FitBitmapFile(plain, 0, 96));
  EXPECT_FALSE(FitBitmapFile(plain, 128, kMaxBitmapSide + 1));
  ASSERT_TRUE(FitBitmapFile(plain, 1, 1));
  // Fitting 4 x 3 into 1 x 1 gives a height of 0.75, which must still come out as one pixel of the
  // picture and not as white.
  EXPECT_EQ(PixelAt(*FitBitmapFile(plain, 1, 1), 1, 1, 0, 0), 0x112233u);
}

}  // namespace
}  // namespace ct
