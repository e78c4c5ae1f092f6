/*
 * Judges a bitmap file from its headers and builds uncompressed 24-bit ones. Both probes end in
 * the same check, which takes the first bytes and the whole length separately, so a file on disk
 * is judged without reading its pixels. The check makes sure that header bytes are there before it
 * reads them, and bounds the sides before it multiplies them. When building, the headers come
 * first and the rows follow, each padded to four bytes.
 */
#include "core/BitmapFile.h"
#include "core/FileIo.h"


namespace ct {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;  // the old form with 16-bit sides
constexpr std::size_t kInfoHeaderSize = 40;
// Sets how much of a file is read for the check: 14 + 124 = 138 bytes.
constexpr std::size_t kLargestHeaderSize = 124;

// Low byte first. The casts through uint8_t keep bytes of 0x80 and above from turning negative;
// the caller ensures that at + 1 lies inside.
std::uint32_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
std::int32_t I32(std::string_view b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

bool IsKnownHeaderSize(std::uint32_t size) {
  return size == kInfoHeaderSize || size == 52 || size == 56 || size == 64 || size == 108 ||
         size == kLargestHeaderSize;
}

bool IsDepth(std::uint32_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

bool CompressionFits(std::uint32_t compression, std::uint32_t bits) {
  switch (compression) {
    case 0: return true;                         // plain rows
    case 1: return bits == 8;                    // run-length, 8 bits
    case 2: return bits == 4;                    // run-length, 4 bits
    case 3: return bits == 16 || bits == 32;     // bit fields
    default: return false;                       // embedded JPEG or PNG and the rest: not shown
  }
}

// `head` holds the start of the file, `fileSize` its whole length.
BitmapProbe Probe(std::string_view head, std::uint64_t fileSize) {
  const BitmapProbe bad{BitmapCheck::NotABitmap};
  // These 26 bytes cover the fields up to offset 25 that the 12-byte header needs.
  if (head.size() < kFileHeaderSize + kCoreHeaderSize || head[0] != 'B' || head[1] != 'M') return bad;
  const std::uint64_t pixelOffset = U32(head, 10);
  const std::uint32_t headerSize = U32(head, 14);
  // Sixty-four bits, so that negating a height of -2147483648 below does not overflow.
  std::int64_t width, height;
  std::uint32_t planes, bits, compression = 0, coloursUsed = 0, paletteEntry = 4;
  if (headerSize == kCoreHeaderSize) {
    width = U16(head, 18);
    height = U16(head, 20);
    planes = U16(head, 22);
    bits = U16(head, 24);
    paletteEntry = 3;
  } else if (IsKnownHeaderSize(headerSize) && head.size() >= kFileHeaderSize + kInfoHeaderSize) {
    width = I32(head, 18);
    height = I32(head, 22);
    planes = U16(head, 26);
    bits = U16(head, 28);
    compression = U32(head, 30);
    coloursUsed = U32(head, 46);
  } else {
    return bad;
  }
  if (height < 0) height = -height;  // rows stored top-down
  if (planes != 1 || !IsDepth(bits) || !CompressionFits(compression, bits)) return bad;
  if (width < 1 || width > kMaxBitmapSide || height < 1 || height > kMaxBitmapSide) return bad;

  // At up to 8 bits a count of 0 means a full palette: at 8 bits, 256 entries of 4 bytes, so with
  // a 40-byte header the pixels start at 14 + 40 + 1024 = 1078 at the earliest.
  std::uint64_t colours = coloursUsed;
  if (bits <= 8) {
    if (colours > (1u << bits)) return bad;
    if (colours == 0) colours = 1u << bits;
  }
  if (colours > 256) colours = 0;  // a hint for true-colour bitmaps, not a table
  if (pixelOffset < kFileHeaderSize + headerSize + colours * paletteEntry || pixelOffset >= fileSize) return bad;
  if (compression == 0 || compression == 3) {
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 16 bytes.
    // Run-length rows have no fixed size, so for them just the start is checked.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (pixelOffset + rowBytes * static_cast<std::uint64_t>(height) > fileSize) return bad;
  }
  return {BitmapCheck::Readable, static_cast<int>(width), static_cast<int>(height)};
}

void Put16(std::string& b, std::uint32_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8 & 0xFF));
}
void Put32(std::string& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

}  // namespace

BitmapProbe ProbeBitmapBytes(std::string_view bytes) { return Probe(bytes, bytes.size()); }

BitmapProbe ProbeBitmapFile(const std::filesystem::path& file) {
  const OpenedFile in = OpenFile(file, OpenMode::Read);
  if (!in.status) return {BitmapCheck::NotOpened};
  std::string head(kFileHeaderSize + kLargestHeaderSize, '\0');
  std::size_t got = 0;
  std::int64_t size = 0;
  // A failed read counts as not a bitmap; a short file passes on the bytes it has, and the check
  // refuses it when they are too few.
  if (!ReadAt(in.file, 0, head.data(), head.size(), got) || !SizeOf(in.file, size)) return {BitmapCheck::NotABitmap};
  head.resize(got);
  return Probe(head, static_cast<std::uint64_t>(size));
}

// Width 5 gives 15 bytes, padded to 16, the same figure the check above derives from bits.
std::uint32_t Bitmap24RowBytes(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4; }

std::string Bitmap24Headers(int width, int height) {
  const std::uint32_t imageSize = Bitmap24RowBytes(width) * static_cast<std::uint32_t>(height);
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;
  std::string b;
  // Room for the rows too, so appending them need not grow the string.
  b.reserve(pixelOffset + imageSize);
  b += "BM";
  Put32(b, pixelOffset + imageSize);
  Put32(b, 0);  // the two reserved words
  Put32(b, pixelOffset);
  Put32(b, kInfoHeaderSize);
  Put32(b, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up.
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);   // planes
  Put16(b, 24);  // bits per pixel
  Put32(b, 0);   // no compression
  Put32(b, imageSize);
  Put32(b, 2835);  // 72 dots per inch, both ways
  Put32(b, 2835);
  Put32(b, 0);  // colours used
  Put32(b, 0);  // colours important
  return b;
}

std::string SolidBitmapFile(int width, int height, std::uint32_t colour) {
  std::string b = Bitmap24Headers(width, height);
  std::string row;
  for (int x = 0; x < width; ++x) {
    row.push_back(static_cast<char>(colour & 0xFF));  // blue, green, red
    row.push_back(static_cast<char>(colour >> 8 & 0xFF));
    row.push_back(static_cast<char>(colour >> 16 & 0xFF));
  }
  row.resize(Bitmap24RowBytes(width), '\0');
  for (int y = 0; y < height; ++y) b += row;
  return b;
}

}  // namespace ct
